-- The payable derivative contracts of one B7 read step (by its pid), for sharing out the margin
-- pledged to each counterparty. Rows older than the server's current time are stale.
CREATE TABLE YQ_TEMP_B7_MARGEN_PASO1 (
    PID                        NUMERIC,
    FECHA_HORA                 DATETIME,
    EMPRESA                    VARCHAR(10) COLLATE RTRIM,
    TRANSACCION                VARCHAR(10) COLLATE RTRIM,
    FOLIO_INTERNO              VARCHAR(20) COLLATE RTRIM,
    CONTRAPARTE                VARCHAR(10) COLLATE RTRIM,
    Valor_Razonable_Por_Pagar  NUMERIC
);
