-- Spread of an operation item; the register inserts positionally, so the column order is fixed.
CREATE TABLE YQ_SUP_1658_SPREAD (
    Empresa        VARCHAR(10) COLLATE RTRIM NOT NULL,
    Transaccion    VARCHAR(10) COLLATE RTRIM NOT NULL,
    Folio_Interno  VARCHAR(15) COLLATE RTRIM NOT NULL,
    Item_Omd       NUMERIC NOT NULL,
    Spread         NUMERIC,
    PRIMARY KEY (Empresa, Transaccion, Folio_Interno, Item_Omd)
);
-- The read steps look a holding's spread up by company, folio and item, without its transaction: a
-- holding kept under two transactions gives the first transaction's, as the key's order did.
CREATE INDEX YQ_SUP_1658_SPREAD_FOLIO ON YQ_SUP_1658_SPREAD (Empresa, Folio_Interno, Item_Omd, Transaccion);
