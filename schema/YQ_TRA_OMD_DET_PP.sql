-- Variable-income items of an operation (shares, fund units): the number of titles of each item.
CREATE TABLE YQ_TRA_OMD_DET_PP (
    Empresa         VARCHAR(10) COLLATE RTRIM NOT NULL,
    Transaccion     VARCHAR(10) COLLATE RTRIM NOT NULL,
    Folio_Interno   VARCHAR(20) COLLATE RTRIM NOT NULL,
    Item_Omd        NUMERIC NOT NULL,
    Nemotecnico     VARCHAR(20) COLLATE RTRIM,
    Numero_Titulos  NUMERIC,
    PRIMARY KEY (Empresa, Transaccion, Folio_Interno, Item_Omd)
);
