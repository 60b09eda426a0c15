-- Holdings a projection run on the valuation positions is restricted to, per closing
-- date, while the table holds rows.
CREATE TABLE YQ_SUP_PVCTO_INCLUYE (
    Fecha_Cierre   DATE NOT NULL,
    Empresa        VARCHAR(10) COLLATE RTRIM NOT NULL,
    Transaccion    VARCHAR(10) COLLATE RTRIM NOT NULL,
    Folio_Interno  VARCHAR(20) COLLATE RTRIM NOT NULL,
    Item_Omd       NUMERIC NOT NULL,
    PRIMARY KEY (Fecha_Cierre, Empresa, Transaccion, Folio_Interno, Item_Omd)
);
