-- Capital factor of the risk-based capital runs by instrument, debt-to-guarantee ratio
-- range and months of delinquency, by process code and validity.
CREATE TABLE YQ_SUP_CBR_MRSDAD_DEUDA_GTIA_D (
    PROCESO           VARCHAR(30) COLLATE RTRIM NOT NULL,
    FECHA_DESDE       DATE NOT NULL,
    FECHA_HASTA       DATE,
    INSTRUMENTO       VARCHAR(10) COLLATE RTRIM NOT NULL,
    PORC_CAMBIO_DESDE NUMERIC,
    PORC_CAMBIO_HASTA NUMERIC,
    MESES_DESDE       NUMERIC,
    MESES_HASTA       NUMERIC,
    PTJE_CASTIGO      NUMERIC
);
