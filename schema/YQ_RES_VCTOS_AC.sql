-- Maturities collected at a closing date.
CREATE TABLE YQ_RES_VCTOS_AC (
    Fecha_Cierre   DATE NOT NULL,
    Empresa        VARCHAR(10) COLLATE RTRIM NOT NULL,
    Cartera        VARCHAR(10) COLLATE RTRIM NOT NULL,
    Transaccion    VARCHAR(10) COLLATE RTRIM NOT NULL,
    Folio_Interno  VARCHAR(20) COLLATE RTRIM NOT NULL,
    Item_Omd       NUMERIC NOT NULL,
    Monto_UM       NUMERIC,                     -- amount due in the instrument's unit
    Monto_MN       NUMERIC,                     -- the same in local currency
    Valor_Nominal  NUMERIC,
    Nemotecnico    VARCHAR(30) COLLATE RTRIM,   -- the ticker of the item matured
    PRIMARY KEY (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd)
);
