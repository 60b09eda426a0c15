-- B5 work table of record type 5 of a (company, portfolio, closing date).
CREATE TABLE YQ_SUP_1835_B5_5 (
    EMPRESA                     VARCHAR(10) COLLATE RTRIM NOT NULL,
    CARTERA                     VARCHAR(10) COLLATE RTRIM NOT NULL,
    FECHA_PROCESO               DATE NOT NULL,
    VALOR_FINAL                 NUMERIC
);
