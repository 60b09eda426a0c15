-- Delinquency ranges in days of the debt/guarantee matrix, per instrument, starting date and process
-- type; the bands of each range are in YQ_SUP_MATRIZ_DEUDA_GARANT_DET.
CREATE TABLE YQ_SUP_MATRIZ_DEUDA_GARANTIA (
    INSTRUMENTO VARCHAR(10) COLLATE RTRIM NOT NULL,
    FECHA       DATE NOT NULL,
    DIAS_DESDE  NUMERIC,
    DIAS_HASTA  NUMERIC,
    PROCESO     VARCHAR(10) COLLATE RTRIM NOT NULL
);
