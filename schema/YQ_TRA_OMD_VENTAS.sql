-- Nominal sold per sold item and sale, gathered for one projection run (PID: the run id as
-- text).
CREATE TABLE YQ_TRA_OMD_VENTAS (
    EMPRESA_REL                VARCHAR(10) COLLATE RTRIM,
    TRANSACCION_REL            VARCHAR(10) COLLATE RTRIM,
    FOLIO_INTERNO_REL          VARCHAR(20) COLLATE RTRIM,
    ITEM_OMD_REL               NUMERIC,
    FECHA_OPERACION            DATE,
    FECHA_DE_PAGO              DATE,
    VALOR_NOMINAL              NUMERIC,
    PID                        VARCHAR(20) COLLATE RTRIM NOT NULL COLLATE RTRIM,
    FECHA_CREACION             DATETIME
);
