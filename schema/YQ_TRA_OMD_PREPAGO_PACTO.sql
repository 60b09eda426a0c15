-- Prepayments of repos and margin operations: the prepayment's own operation and the one it ends.
CREATE TABLE YQ_TRA_OMD_PREPAGO_PACTO (
    Empresa            VARCHAR(10) COLLATE RTRIM NOT NULL,
    Transaccion        VARCHAR(10) COLLATE RTRIM NOT NULL,
    Folio_Interno      VARCHAR(20) COLLATE RTRIM NOT NULL,
    Empresa_Rel        VARCHAR(10) COLLATE RTRIM NOT NULL,
    Transaccion_Rel    VARCHAR(10) COLLATE RTRIM NOT NULL,
    Folio_Interno_Rel  VARCHAR(20) COLLATE RTRIM NOT NULL,
    Fecha_Prepago      DATE NOT NULL,
    PRIMARY KEY (Empresa, Transaccion, Folio_Interno, Empresa_Rel, Transaccion_Rel, Folio_Interno_Rel)
);
