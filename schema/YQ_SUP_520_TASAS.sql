-- Credit-equivalent factors of contracts on interest rates or inflation: per process version
-- (Proceso, Fecha_Desde) one row per term band in years; Factor in percent.
CREATE TABLE YQ_SUP_520_TASAS (
    Proceso      VARCHAR(30) COLLATE RTRIM NOT NULL,
    Fecha_Desde  DATE NOT NULL,
    Fecha_Hasta  DATE,
    Anos_Desde   NUMERIC NOT NULL,
    Anos_Hasta   NUMERIC,
    Factor       NUMERIC,
    PRIMARY KEY (Proceso, Fecha_Desde, Anos_Desde)
);
