-- Prepayment percentages by rate-change range and months remaining to the prepayment date.
CREATE TABLE YQ_SUP_CAST_PPAGO_DEL_TAS_MES (
    PROCESO           VARCHAR(30) COLLATE RTRIM,
    FECHA_DESDE       DATE NOT NULL,
    PORC_CAMBIO_DESDE NUMERIC NOT NULL,
    PORC_CAMBIO_HASTA NUMERIC NOT NULL,
    MESES_DESDE       NUMERIC NOT NULL,
    MESES_HASTA       NUMERIC,
    PTJE_CASTIGO      NUMERIC
);
