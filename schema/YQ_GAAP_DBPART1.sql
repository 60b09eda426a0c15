-- Forward operations of the bank closing: the bank and current account each forward settles through.
CREATE TABLE YQ_GAAP_DBPART1 (
    Empresa        VARCHAR(10) COLLATE RTRIM NOT NULL,
    Transaccion    VARCHAR(10) COLLATE RTRIM NOT NULL,
    Folio_Interno  VARCHAR(20) COLLATE RTRIM NOT NULL,
    Banco          VARCHAR(10) COLLATE RTRIM,  -- the bank's identity
    Cuenta_Banco   VARCHAR(30) COLLATE RTRIM,  -- the current account's number at that bank
    PRIMARY KEY (Empresa, Transaccion, Folio_Interno)
);
