-- Monthly summary of a risk-based capital run of a process code.
CREATE TABLE YQ_RES_FLUJOS_PROCRES (
    FECHA_PROCESO      DATETIME,
    FECHA_TRAMO        DATETIME,
    PROCESO            VARCHAR(30) COLLATE RTRIM,
    TASA_REINVERSION   NUMERIC,
    INTERES            NUMERIC,
    TRAMO              NUMERIC,
    ACTIVO             NUMERIC,
    PASIVO             NUMERIC,
    DIFERENCIA         NUMERIC,
    ACUMULADO          NUMERIC,
    FLUJOS_DISPONIBLES NUMERIC,
    Suficiencia        NUMERIC,
    tir                NUMERIC
);
