-- Morosity write-off matrix of the adequacy test: by process, validity, instrument and a range
-- of unpaid coupons (Meses_Hasta null = open), the value the holding is written off at and the
-- percentage written off its flows.
CREATE TABLE YQ_SUP_CAST_MOROSIDAD (
    PROCESO      VARCHAR(30) COLLATE RTRIM NOT NULL,
    FECHA_DESDE  DATE NOT NULL,
    FECHA_HASTA  DATE,
    INSTRUMENTO  VARCHAR(10) COLLATE RTRIM NOT NULL,
    MESES_DESDE  NUMERIC NOT NULL,
    MESES_HASTA  NUMERIC,
    VALOR_ASIGNA VARCHAR(10) COLLATE RTRIM,
    PTJE_CASTIGO NUMERIC
);
