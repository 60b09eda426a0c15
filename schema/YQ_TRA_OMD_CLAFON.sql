-- The fund classification (a CLAFON code) of one purchase operation item.
CREATE TABLE YQ_TRA_OMD_CLAFON (
    Empresa        VARCHAR(10) COLLATE RTRIM NOT NULL,
    Transaccion    VARCHAR(10) COLLATE RTRIM NOT NULL,
    Folio_Interno  VARCHAR(15) COLLATE RTRIM NOT NULL,
    Item_Omd       NUMERIC NOT NULL,
    ClaFon         VARCHAR(5) COLLATE RTRIM,
    PRIMARY KEY (Empresa, Transaccion, Folio_Interno, Item_Omd)
);
