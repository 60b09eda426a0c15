-- Discount limits: for a country, issuer, instrument and series (empty: every series), the rate
-- limit in force and the comparison (">" or "<") that makes a position's rate exceed it.
CREATE TABLE YQ_FIN_DESAGIO (
    Cod_Pais            VARCHAR(10) COLLATE RTRIM NOT NULL,
    Codigo_Emisor       VARCHAR(10) COLLATE RTRIM NOT NULL,
    Codigo_Instrumento  VARCHAR(10) COLLATE RTRIM NOT NULL,
    Serie               VARCHAR(20) COLLATE RTRIM,
    Fecha_Desde         DATE NOT NULL,
    Fecha_Hasta         DATE,
    Codigo_Tasa         VARCHAR(15) COLLATE RTRIM,
    Valor_Tasa          NUMERIC,
    Operador_Logico     VARCHAR(1) COLLATE RTRIM
);
