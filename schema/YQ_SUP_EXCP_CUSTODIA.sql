-- Custody exceptions of a closing date (equity holdings are listed with folio 0).
CREATE TABLE YQ_SUP_EXCP_CUSTODIA (
    Empresa        VARCHAR(10) COLLATE RTRIM NOT NULL,
    Fecha_Cierre   DATE NOT NULL,
    Transaccion    VARCHAR(10) COLLATE RTRIM NOT NULL,
    Folio_Interno  VARCHAR(20) COLLATE RTRIM NOT NULL,
    Item_Omd       NUMERIC NOT NULL,
    Nemotecnico    VARCHAR(30) COLLATE RTRIM NOT NULL DEFAULT '',
    PRIMARY KEY (Empresa, Fecha_Cierre, Transaccion, Folio_Interno, Item_Omd, Nemotecnico)
);
