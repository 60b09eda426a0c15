-- The three forward tables of the bank closing, one per kind of forward; the posting of an
-- economic event takes a forward's bank and current account from its kind's table.

-- Forward operations of the bank closing: the bank and current account each forward settles through.
CREATE TABLE YQ_GAAP_DBPART1 (
    Empresa        VARCHAR(10) COLLATE RTRIM NOT NULL,
    Transaccion    VARCHAR(10) COLLATE RTRIM NOT NULL,
    Folio_Interno  VARCHAR(20) COLLATE RTRIM NOT NULL,
    Banco          VARCHAR(10) COLLATE RTRIM,  -- the bank's identity
    Cuenta_Banco   VARCHAR(30) COLLATE RTRIM,  -- the current account's number at that bank
    PRIMARY KEY (Empresa, Transaccion, Folio_Interno)
);

-- Forward operations of the bank closing, one row per closing and conversion: the bank and current
-- account each forward settles through.
CREATE TABLE YQ_GAAP_DBPART3 (
    Empresa                VARCHAR(10) COLLATE RTRIM NOT NULL,
    Fecha_de_cierre        DATE NOT NULL,
    Fecha_cierre_anterior  DATE NOT NULL,
    Fecha_Inicio_anterior  DATE NOT NULL,
    Proceso                VARCHAR(10) COLLATE RTRIM NOT NULL,
    Tipo_conversion        VARCHAR(20) COLLATE RTRIM NOT NULL,
    Transaccion            VARCHAR(10) COLLATE RTRIM NOT NULL,
    Folio_Interno          VARCHAR(20) COLLATE RTRIM NOT NULL,
    Banco                  VARCHAR(10) COLLATE RTRIM,  -- the bank's identity
    Cuenta_Banco           VARCHAR(30) COLLATE RTRIM,  -- the current account's number at that bank
    PRIMARY KEY (Empresa, Fecha_de_cierre, Fecha_cierre_anterior, Fecha_Inicio_anterior, Proceso,
                 Tipo_conversion, Transaccion, Folio_Interno)
);

-- Forward operations of the bank closing, one row per closing and conversion: the bank and current
-- account each forward settles through.
CREATE TABLE YQ_GAAP_DBPART5 (
    Empresa                VARCHAR(10) COLLATE RTRIM NOT NULL,
    Fecha_de_cierre        DATE NOT NULL,
    Fecha_cierre_anterior  DATE NOT NULL,
    Fecha_Inicio_anterior  DATE NOT NULL,
    Proceso                VARCHAR(10) COLLATE RTRIM NOT NULL,
    Tipo_conversion        VARCHAR(20) COLLATE RTRIM NOT NULL,
    Transaccion            VARCHAR(10) COLLATE RTRIM NOT NULL,
    Folio_Interno          VARCHAR(20) COLLATE RTRIM NOT NULL,
    Banco                  VARCHAR(10) COLLATE RTRIM,  -- the bank's identity
    Cuenta_Banco           VARCHAR(30) COLLATE RTRIM,  -- the current account's number at that bank
    PRIMARY KEY (Empresa, Fecha_de_cierre, Fecha_cierre_anterior, Fecha_Inicio_anterior, Proceso,
                 Tipo_conversion, Transaccion, Folio_Interno)
);
