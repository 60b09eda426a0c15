-- The operations with fixed-income flows of an adequacy-test run as the process window drills into
-- them, rows of one window's run id (PID); rows older than a day are purged whatever their id.
CREATE TABLE YQ_TEMP_RES_TSA_FOLIO (
    PID             NUMERIC NOT NULL,
    FECHA_CREACION  DATETIME,
    TRANSACCION     VARCHAR(10) COLLATE RTRIM,
    FOLIO_INTERNO   VARCHAR(20) COLLATE RTRIM,
    ITEM_OMD        NUMERIC,
    NEMOTECNICO     VARCHAR(30) COLLATE RTRIM,
    INSTRUMENTO     VARCHAR(10) COLLATE RTRIM,
    VALOR_NOMINAL   NUMERIC,
    SALDO_INSOLUTO  NUMERIC
);
CREATE INDEX YQ_TEMP_RES_TSA_FOLIO_PID ON YQ_TEMP_RES_TSA_FOLIO (PID, INSTRUMENTO);
