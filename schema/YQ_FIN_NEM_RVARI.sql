-- Equity tickers and tickers valued without descriptor (their base rate and formula), each row
-- valid from Fecha_Desde to Fecha_Hasta (open when null).
CREATE TABLE YQ_FIN_NEM_RVARI (
    Codigo_Nemotecnico  VARCHAR(20) COLLATE RTRIM NOT NULL,
    Fecha_Desde         DATE NOT NULL,
    Fecha_Hasta         DATE,
    Codigo_Identidad    VARCHAR(10) COLLATE RTRIM,
    Codigo_Instrumento  VARCHAR(10) COLLATE RTRIM,
    Serie               VARCHAR(20) COLLATE RTRIM,
    Sector              VARCHAR(10) COLLATE RTRIM,
    Pais                VARCHAR(10) COLLATE RTRIM,
    Run                 VARCHAR(20) COLLATE RTRIM,
    Moneda              VARCHAR(15) COLLATE RTRIM,
    Tasa_Base           VARCHAR(15) COLLATE RTRIM,
    Formula             VARCHAR(10) COLLATE RTRIM,
    Descripcion         VARCHAR(60) COLLATE RTRIM,
    PRIMARY KEY (Codigo_Nemotecnico, Fecha_Desde)
);
