-- The debt-ageing brackets of a process, per period of validity (Fecha_Hasta empty: open).
CREATE TABLE YQ_SUP_TRAMOS_DEUDA (
    Fecha_Desde  DATE NOT NULL,
    Fecha_Hasta  DATE,
    meses_desde  NUMERIC,
    meses_hasta  NUMERIC,
    tramo        NUMERIC,
    Proceso      VARCHAR(10) COLLATE RTRIM NOT NULL
);
CREATE INDEX YQ_SUP_TRAMOS_DEUDA_K ON YQ_SUP_TRAMOS_DEUDA (Proceso, Fecha_Desde);
