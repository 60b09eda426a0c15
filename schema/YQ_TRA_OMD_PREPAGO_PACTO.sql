-- Prepayments of repos and margin operations: the prepayment's own operation and the one it ends.
CREATE TABLE YQ_TRA_OMD_PREPAGO_PACTO (
    Empresa            VARCHAR(10) COLLATE RTRIM NOT NULL,
    Transaccion        VARCHAR(10) COLLATE RTRIM NOT NULL,
    Folio_Interno      VARCHAR(20) COLLATE RTRIM NOT NULL,
    Empresa_Rel        VARCHAR(10) COLLATE RTRIM,
    Transaccion_Rel    VARCHAR(10) COLLATE RTRIM,
    Folio_Interno_Rel  VARCHAR(20) COLLATE RTRIM,
    Fecha_Prepago      DATE,
    PRIMARY KEY (Empresa, Transaccion, Folio_Interno)
);
