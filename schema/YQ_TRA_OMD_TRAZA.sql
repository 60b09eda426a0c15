-- Movement trace of operation items: on Fecha_Movimiento item Item_Movimiento of the operation
-- was moved into the new item Item_Omd (a re-allocation to another portfolio). Empresa repeats
-- Empresa_Omd for the readers that name it so.
CREATE TABLE YQ_TRA_OMD_TRAZA (
    Empresa_Omd        VARCHAR(10) COLLATE RTRIM NOT NULL,
    Transaccion_Omd    VARCHAR(10) COLLATE RTRIM NOT NULL,
    Folio_Interno_Omd  VARCHAR(20) COLLATE RTRIM NOT NULL,
    Item_Omd           NUMERIC NOT NULL,
    Item_Movimiento    NUMERIC NOT NULL,
    Fecha_Movimiento   DATE,
    Empresa            VARCHAR(10) COLLATE RTRIM,
    PRIMARY KEY (Empresa_Omd, Transaccion_Omd, Folio_Interno_Omd, Item_Omd)
);
-- Whether an item's folio has a re-allocation, asked of every held item, is answered from the index
-- alone.
CREATE INDEX YQ_TRA_OMD_TRAZA_FOLIO ON YQ_TRA_OMD_TRAZA (Empresa_Omd, Transaccion_Omd, Folio_Interno_Omd, Item_Omd,
                                                        Item_Movimiento);
