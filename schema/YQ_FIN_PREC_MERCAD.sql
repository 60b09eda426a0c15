-- Market prices of tickers by date and price source (Origen); Tipo qualifies the price.
CREATE TABLE YQ_FIN_PREC_MERCAD (
    Codigo_Nemotecnico  VARCHAR(20) NOT NULL,
    Fecha               DATE NOT NULL,
    Origen              VARCHAR(10) NOT NULL,
    Valor               NUMERIC,
    Tipo                VARCHAR(10),
    PRIMARY KEY (Codigo_Nemotecnico, Fecha, Origen)
);
