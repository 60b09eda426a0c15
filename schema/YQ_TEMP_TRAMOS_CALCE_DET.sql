-- Work table of the matching calculation: tranche sums per portfolio, instrument and currency.
-- Filled by an insert without a column list: keep the column order.
CREATE TABLE YQ_TEMP_TRAMOS_CALCE_DET (
    Cartera            VARCHAR(10) COLLATE RTRIM,
    Tramo              INTEGER,
    Instrumento_Equiv  VARCHAR(10) COLLATE RTRIM,
    Moneda_instrum     VARCHAR(15) COLLATE RTRIM,
    Valor_Vencimiento  NUMERIC
);
