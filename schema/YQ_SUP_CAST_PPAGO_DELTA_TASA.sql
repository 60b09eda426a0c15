-- Header of the prepayment matrix by rate change: the ranges of the rate spread (an empty upper
-- bound is open).
CREATE TABLE YQ_SUP_CAST_PPAGO_DELTA_TASA (
    PROCESO           VARCHAR(30) COLLATE RTRIM NOT NULL,
    FECHA_DESDE       DATE NOT NULL,
    FECHA_HASTA       DATE,
    PORC_CAMBIO_DESDE NUMERIC NOT NULL,
    PORC_CAMBIO_HASTA NUMERIC
);
