-- Unit prices of shares and fund units by date and price source (Origen).
CREATE TABLE YQ_FIN_PREC_TITULO (
    Codigo_Nemotecnico  VARCHAR(20) COLLATE RTRIM NOT NULL,
    Fecha               DATE NOT NULL,
    Origen              VARCHAR(10) COLLATE RTRIM NOT NULL,
    Valor               NUMERIC,
    PRIMARY KEY (Codigo_Nemotecnico, Fecha, Origen)
);
