-- B7 work table of the forwards of a (company, portfolio, closing date).
CREATE TABLE YQ_SUP_1835_B7_3 (
    EMPRESA                     VARCHAR(10) COLLATE RTRIM NOT NULL,
    CARTERA                     VARCHAR(10) COLLATE RTRIM NOT NULL,
    FECHA_PROCESO               DATE NOT NULL,
    METOD_CLASIF_VALORIZ_EEFF   VARCHAR(6) COLLATE RTRIM,
    VALOR_RAZONABLE  NUMERIC
);
