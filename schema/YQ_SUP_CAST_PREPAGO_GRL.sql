-- General prepayment matrix: percentage by range of the rate spread (MESES_DESDE/HASTA bound the
-- spread, not months); an empty MESES_HASTA is open.
CREATE TABLE YQ_SUP_CAST_PREPAGO_GRL (
    PROCESO      VARCHAR(30) COLLATE RTRIM NOT NULL,
    FECHA_DESDE  DATE NOT NULL,
    FECHA_HASTA  DATE,
    MESES_DESDE  NUMERIC NOT NULL,
    MESES_HASTA  NUMERIC,
    PTJE_CASTIGO NUMERIC
);
