-- Work rows of one run of the SVCI equity operations (keyed by the run id): the purchase lots still
-- open at the start of the period and what the period's sales leave of them.
CREATE TABLE YQ_TEMP_STOCK_RV (
    PID               NUMERIC,
    FECHA_CREACION    DATETIME,
    EMPRESA           VARCHAR(10) COLLATE RTRIM,
    CARTERA           VARCHAR(10) COLLATE RTRIM,
    TRANSACCION       VARCHAR(10) COLLATE RTRIM,
    FOLIO_INTERNO     VARCHAR(20) COLLATE RTRIM,
    ITEM_OMD          NUMERIC,
    FECHA_OPERACION   DATE,
    NEMOTECNICO       VARCHAR(20) COLLATE RTRIM,
    CANTIDAD          NUMERIC,
    SALDO             NUMERIC
);
CREATE INDEX YQ_TEMP_STOCK_RV_K ON YQ_TEMP_STOCK_RV (PID, NEMOTECNICO, CARTERA);
