-- Monthly summary of a regulatory adequacy-test run: assets, liabilities, reinvestment and
-- sufficiency per month bucket.
CREATE TABLE YQ_SUP_TSA_FLUJOS_RES (
    FECHA_PROCESO      DATETIME,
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
