-- Debt-to-guarantee ranges (percent) of the risk-based capital factors, per scenario code,
-- instrument and validity; their bands by months of delinquency are in YQ_SUP_CBR_MRSDAD_DEUDA_GTIA_D.
CREATE TABLE YQ_SUP_CBR_MRSDAD_DEUDA_GTIA (
    PROCESO           VARCHAR(30) COLLATE RTRIM NOT NULL,
    INSTRUMENTO       VARCHAR(10) COLLATE RTRIM NOT NULL,
    FECHA_DESDE       DATE NOT NULL,
    FECHA_HASTA       DATE,
    PORC_CAMBIO_DESDE NUMERIC,
    PORC_CAMBIO_HASTA NUMERIC
);
