-- Work table of the matching calculation: tranche sums per currency. Filled by an insert without
-- a column list: keep the column order.
CREATE TABLE YQ_TEMP_TRAMOS_CALCE (
    Tramo              INTEGER,
    Moneda_instrum     VARCHAR(15) COLLATE RTRIM,
    Valor_Vencimiento  NUMERIC
);
