-- Liability flows the adequacy test takes from outside, by process or scenario, process date,
-- flow origin and code, and month bucket.
CREATE TABLE YQ_SUP_TSA_FLUJOS_PASIVOS (
    PROCESO               VARCHAR(10) COLLATE RTRIM NOT NULL,
    FECHA_PROCESO         DATE NOT NULL,
    ORIGEN_FLUJO          VARCHAR(20) COLLATE RTRIM NOT NULL,
    CODIGO_FLUJO          VARCHAR(20) COLLATE RTRIM NOT NULL,
    TRAMO                 NUMERIC NOT NULL,
    VALOR_FLUJO_ORIGINAL  NUMERIC,
    GASTOS_OPERACIONALES  NUMERIC,
    AJUSTES               NUMERIC,
    VALOR_FLUJO_AJUSTADO  NUMERIC,
    PRIMARY KEY (PROCESO, FECHA_PROCESO, ORIGEN_FLUJO, CODIGO_FLUJO, TRAMO)
);
