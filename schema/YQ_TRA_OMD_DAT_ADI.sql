-- Additional data of an operation item; for a recognition bond, its maturity state ('VN') and what
-- was collected of it. A Fecha_Cobro of 1 January 1900 stands for no collection yet.
CREATE TABLE YQ_TRA_OMD_DAT_ADI (
    Empresa        VARCHAR(10) COLLATE RTRIM NOT NULL,
    Transaccion    VARCHAR(10) COLLATE RTRIM NOT NULL,
    Folio_Interno  VARCHAR(20) COLLATE RTRIM NOT NULL,
    Item_Omd       NUMERIC NOT NULL,
    Estado         VARCHAR(10) COLLATE RTRIM,
    Valor_Final    NUMERIC,
    Valor_Cobrado  NUMERIC,
    Fecha_Cobro    DATE,
    PRIMARY KEY (Empresa, Transaccion, Folio_Interno, Item_Omd)
);
