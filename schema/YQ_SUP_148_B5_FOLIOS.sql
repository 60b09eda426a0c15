-- The holdings chosen for the VaR variant of file B5 at a closing date. Its rows are inserted
-- without a column list, so the column order is part of the format.
CREATE TABLE YQ_SUP_148_B5_FOLIOS (
    Empresa        VARCHAR(10) COLLATE RTRIM NOT NULL,
    Transaccion    VARCHAR(10) COLLATE RTRIM NOT NULL,
    Folio_Interno  VARCHAR(15) COLLATE RTRIM NOT NULL,
    Item_Omd       NUMERIC NOT NULL,
    Fecha_Cierre   DATE NOT NULL
);
CREATE INDEX YQ_SUP_148_B5_FOLIOS_K ON YQ_SUP_148_B5_FOLIOS (Fecha_Cierre, Empresa, Transaccion, Folio_Interno, Item_Omd);
