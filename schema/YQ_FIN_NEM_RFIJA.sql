-- Fixed-income tickers. A ticker may have several versions, one per Fecha_Vig, for the companies
-- that date their descriptors.
CREATE TABLE YQ_FIN_NEM_RFIJA (
    Codigo_Nemotecnico  VARCHAR(20) COLLATE RTRIM NOT NULL,
    Fecha_Vig           DATE,
    Codigo_Identidad    VARCHAR(10) COLLATE RTRIM,
    Codigo_Instrumento  VARCHAR(10) COLLATE RTRIM,
    Serie               VARCHAR(20) COLLATE RTRIM,
    Fecha_Emision       DATE,
    Fecha_Vencimiento   DATE,
    Emision_Implicita   VARCHAR(1) COLLATE RTRIM,
    Cupones_Cortados    NUMERIC,
    PRIMARY KEY (Codigo_Nemotecnico, Fecha_Vig)
);
