-- Equity tickers and tickers valued without descriptor (their base rate and formula), each row
-- valid from Fecha_Desde to Fecha_Hasta (open when null).
CREATE TABLE YQ_FIN_NEM_RVARI (
    Codigo_Nemotecnico  VARCHAR(20) NOT NULL,
    Fecha_Desde         DATE NOT NULL,
    Fecha_Hasta         DATE,
    Codigo_Identidad    VARCHAR(10),
    Codigo_Instrumento  VARCHAR(10),
    Serie               VARCHAR(20),
    Sector              VARCHAR(10),
    Pais                VARCHAR(10),
    Run                 VARCHAR(20),
    Moneda              VARCHAR(15),
    Tasa_Base           VARCHAR(15),
    Formula             VARCHAR(10),
    PRIMARY KEY (Codigo_Nemotecnico, Fecha_Desde)
);
