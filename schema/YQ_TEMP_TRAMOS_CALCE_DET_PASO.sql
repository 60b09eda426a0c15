-- Work table of the matching calculation: the eligible flows summed per day, portfolio,
-- instrument and currency. Filled by an insert without a column list: keep the column order.
CREATE TABLE YQ_TEMP_TRAMOS_CALCE_DET_PASO (
    CARTERA            VARCHAR(10) COLLATE RTRIM,
    FECHA_VENCIMIENTO  DATETIME,
    INSTRUMENTO_EQUIV  VARCHAR(10) COLLATE RTRIM,
    MONEDA_INSTRUM     VARCHAR(15) COLLATE RTRIM,
    VALOR_VENCIMIENTO  NUMERIC,
    VALOR_CALCE        NUMERIC
);
