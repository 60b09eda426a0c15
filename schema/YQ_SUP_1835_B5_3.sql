-- B5 work table of record type 3: one row per foreign share or fund holding of a (company,
-- portfolio, closing date).
CREATE TABLE YQ_SUP_1835_B5_3 (
    EMPRESA                     VARCHAR(10) COLLATE RTRIM NOT NULL,
    CARTERA                     VARCHAR(10) COLLATE RTRIM NOT NULL,
    FECHA_PROCESO               DATE NOT NULL,
    TIPO_INSTRUMENTO            VARCHAR(10) COLLATE RTRIM,
    NEMOTECNICO                 VARCHAR(25) COLLATE RTRIM,
    FILIAL_COLIGADA             VARCHAR(2) COLLATE RTRIM,
    METOD_CLASIF_VALORIZ_EEFF   VARCHAR(6) COLLATE RTRIM,
    VALOR_FINAL                 NUMERIC
);
