-- The instruments of the operations in YQ_TEMP_RES_TSA_FOLIO with their nominal and unpaid
-- balance summed, rows of one window's run id (PID).
CREATE TABLE YQ_TEMP_RES_TSA_INSTRUM (
    PID             NUMERIC NOT NULL,
    FECHA_CREACION  DATETIME,
    INSTRUMENTO     VARCHAR(10) COLLATE RTRIM,
    VALOR_NOMINAL   NUMERIC,
    SALDO_INSOLUTO  NUMERIC
);
CREATE INDEX YQ_TEMP_RES_TSA_INSTRUM_PID ON YQ_TEMP_RES_TSA_INSTRUM (PID);
