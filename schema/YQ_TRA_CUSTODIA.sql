-- Custody records of operation items: the custodian from the record's date on.
CREATE TABLE YQ_TRA_CUSTODIA (
    Empresa        VARCHAR(10) COLLATE RTRIM NOT NULL,
    Transaccion    VARCHAR(10) COLLATE RTRIM NOT NULL,
    Folio_Interno  VARCHAR(20) COLLATE RTRIM NOT NULL,
    Item_OMD       NUMERIC NOT NULL,
    Fecha          DATE NOT NULL,
    Custodia       VARCHAR(10) COLLATE RTRIM,
    PRIMARY KEY (Empresa, Transaccion, Folio_Interno, Item_OMD, Fecha)
);
