-- The data row of a real-estate position (a housing unit held by a portfolio).
CREATE TABLE YQ_TRA_OMD_DAT_BRAIZ (
    Empresa        VARCHAR(10) COLLATE RTRIM NOT NULL,
    Transaccion    VARCHAR(10) COLLATE RTRIM NOT NULL,
    Folio_Interno  VARCHAR(20) COLLATE RTRIM NOT NULL,
    Item_Omd       NUMERIC NOT NULL,
    PRIMARY KEY (Empresa, Transaccion, Folio_Interno, Item_Omd)
);
