-- Recoveries and discounts of an operation, by code, shared among its items by invested value.
CREATE TABLE YQ_TRA_OMD_RECDEST (
    Empresa        VARCHAR(10) COLLATE RTRIM NOT NULL,
    Folio_Interno  VARCHAR(20) COLLATE RTRIM NOT NULL,
    Transaccion    VARCHAR(10) COLLATE RTRIM NOT NULL,
    Codigo_RecDes  VARCHAR(10) COLLATE RTRIM NOT NULL,
    Monto          NUMERIC,
    PRIMARY KEY (Empresa, Folio_Interno, Transaccion, Codigo_RecDes)
);
