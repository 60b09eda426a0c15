-- Positions given as guarantee of a forward.
CREATE TABLE YQ_TRA_FWD_DET_GARANTIA (
    Empresa            VARCHAR(10) COLLATE RTRIM NOT NULL,
    Transaccion        VARCHAR(10) COLLATE RTRIM NOT NULL,
    Folio_Interno      VARCHAR(20) COLLATE RTRIM NOT NULL,
    Item_Omd           NUMERIC NOT NULL,
    Empresa_Rel        VARCHAR(10) COLLATE RTRIM,
    Transaccion_Rel    VARCHAR(10) COLLATE RTRIM,
    Folio_Interno_Rel  VARCHAR(20) COLLATE RTRIM,
    Item_Omd_Rel       NUMERIC,
    PRIMARY KEY (Empresa, Transaccion, Folio_Interno, Item_Omd)
);
