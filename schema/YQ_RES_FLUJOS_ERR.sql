-- Errors of the adjusted-flow runs (projection, adjustment and valuation of adjusted flows), copied
-- from the progress window's error list so that they outlive the window.
CREATE TABLE YQ_RES_FLUJOS_ERR (
    EMPRESA            VARCHAR(10) COLLATE RTRIM,
    PROCESO            VARCHAR(100) COLLATE RTRIM,
    FECHA_HORA         DATETIME,
    LOGIN_USUARIO      VARCHAR(30) COLLATE RTRIM,
    REGISTRO           VARCHAR(255) COLLATE RTRIM,
    MODULO_ERROR       VARCHAR(255) COLLATE RTRIM,
    DESCRIPCION_ERROR  VARCHAR(2000) COLLATE RTRIM
);
CREATE INDEX YQ_RES_FLUJOS_ERR_K ON YQ_RES_FLUJOS_ERR (EMPRESA, PROCESO, FECHA_HORA);
