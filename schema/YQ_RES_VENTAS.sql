-- Sales and draws recorded at a closing date.
CREATE TABLE YQ_RES_VENTAS (
    Fecha_Cierre   DATE NOT NULL,
    Empresa        VARCHAR(10) COLLATE RTRIM NOT NULL,
    Cartera        VARCHAR(10) COLLATE RTRIM NOT NULL,
    Transaccion    VARCHAR(10) COLLATE RTRIM NOT NULL,
    Folio_Interno  VARCHAR(20) COLLATE RTRIM NOT NULL,
    Item_Omd       NUMERIC NOT NULL,
    Valor_Nominal  NUMERIC,
    Monto_MN       NUMERIC,                     -- proceeds in local currency
    PRIMARY KEY (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd)
);
