-- Market prices of tickers by date and price source (Origen); Tipo qualifies the price.
CREATE TABLE YQ_FIN_PREC_MERCAD (
    Codigo_Nemotecnico  VARCHAR(20) COLLATE RTRIM NOT NULL,
    Fecha               DATE NOT NULL,
    Origen              VARCHAR(10) COLLATE RTRIM NOT NULL,
    Valor               NUMERIC,
    Tipo                VARCHAR(10) COLLATE RTRIM,
    PRIMARY KEY (Codigo_Nemotecnico, Fecha, Origen)
);
