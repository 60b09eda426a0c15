-- The operation items whose flows entered a risk-based capital run of a process code, with
-- the prepayment table that matched.
CREATE TABLE YQ_RES_FLUJOS_PROCDET_INCLUYE (
    EMPRESA                VARCHAR(10) COLLATE RTRIM,
    CARTERA                VARCHAR(10) COLLATE RTRIM,
    ORIGEN                 VARCHAR(20) COLLATE RTRIM,
    TRANSACCION            VARCHAR(10) COLLATE RTRIM,
    FOLIO_INTERNO          VARCHAR(20) COLLATE RTRIM,
    ITEM_OMD               NUMERIC,
    PROCESO                VARCHAR(30) COLLATE RTRIM,
    FECHA_PROCESO          DATETIME,
    INSTRUMENTO            VARCHAR(10) COLLATE RTRIM,
    TIPO_INCORPORACION     VARCHAR(1) COLLATE RTRIM,
    IDENTIFICACION_PREPAGO VARCHAR(30) COLLATE RTRIM,
    TASA_PREPAGO_PROMEDIO  NUMERIC
);
