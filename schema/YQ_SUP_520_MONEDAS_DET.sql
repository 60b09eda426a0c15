-- The currency factors of a version: per currency basket (a node of classification CANASTA) and
-- term band in years; Factor in percent.
CREATE TABLE YQ_SUP_520_MONEDAS_DET (
    Proceso        VARCHAR(30) COLLATE RTRIM NOT NULL,
    Fecha_Desde    DATE NOT NULL,
    Clasificacion  NUMERIC NOT NULL,
    Anos_Desde     NUMERIC NOT NULL,
    Anos_Hasta     NUMERIC,
    Factor         NUMERIC,
    PRIMARY KEY (Proceso, Fecha_Desde, Clasificacion, Anos_Desde)
);
