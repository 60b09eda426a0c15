-- Rules of the tickers whose issue date is implied by the purchase date: each element of the date
-- is fixed (Dia, Mes, Ano) or, when null, taken from the purchase date named by its reference
-- ("DIA_COMPRA", "MES_COMPRA", "ANO_COMPRA") and moved by a whole number (negative: back).
CREATE TABLE YQ_FIN_NEM_EMI_DEF (
    Codigo_Nemotecnico  VARCHAR(20) COLLATE RTRIM NOT NULL,
    Dia                 NUMERIC,
    Mes                 NUMERIC,
    Ano                 NUMERIC,
    Dia_Refer           VARCHAR(10) COLLATE RTRIM,
    Mes_Refer           VARCHAR(10) COLLATE RTRIM,
    Ano_Refer           VARCHAR(10) COLLATE RTRIM,
    Dia_Ant_Des         NUMERIC,
    Mes_Ant_Des         NUMERIC,
    Ano_Ant_Des         NUMERIC,
    PRIMARY KEY (Codigo_Nemotecnico)
);
