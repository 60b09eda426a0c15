-- Holdings whose projected flows never count for matching at a closing date. The
-- exclusion window inserts without a column list: keep the column order.
CREATE TABLE YQ_SUP_EXCLOMD_CALCE (
    Fecha_Cierre   DATE NOT NULL,
    Empresa        VARCHAR(10) COLLATE RTRIM NOT NULL,
    Transaccion    VARCHAR(10) COLLATE RTRIM NOT NULL,
    Folio_Interno  VARCHAR(20) COLLATE RTRIM NOT NULL,
    Item_Omd       NUMERIC NOT NULL,
    PRIMARY KEY (Fecha_Cierre, Empresa, Transaccion, Folio_Interno, Item_Omd)
);
