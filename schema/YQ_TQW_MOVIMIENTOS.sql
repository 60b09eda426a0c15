-- Treasury movements of this program (Origen 'XJV') and of the companion treasury product
-- (Origen 'TQW'), compared by the treasury reports.
CREATE TABLE YQ_TQW_MOVIMIENTOS (
    Empresa          VARCHAR(10) COLLATE RTRIM NOT NULL,
    Origen           VARCHAR(10) COLLATE RTRIM NOT NULL,
    Fecha_Operacion  DATE,
    Fecha_Valor      DATE,
    Cod_Presup       VARCHAR(20) COLLATE RTRIM,
    Importe          NUMERIC
);
CREATE INDEX YQ_TQW_MOVIMIENTOS_K ON YQ_TQW_MOVIMIENTOS (Empresa, Origen);
