-- Extra data of an operation item by data type, each value valid from Fecha_Desde to Fecha_Hasta.
CREATE TABLE YQ_TRA_OMD_DATADI_UNI (
    Empresa        VARCHAR(10) COLLATE RTRIM NOT NULL,
    Transaccion    VARCHAR(10) COLLATE RTRIM NOT NULL,
    Folio_Interno  VARCHAR(20) COLLATE RTRIM NOT NULL,
    Item_Omd       NUMERIC NOT NULL,
    Tipo_Dato      VARCHAR(10) COLLATE RTRIM NOT NULL,
    Fecha_Desde    DATE NOT NULL,
    Fecha_Hasta    DATE,
    Valor          VARCHAR(60) COLLATE RTRIM,
    PRIMARY KEY (Empresa, Transaccion, Folio_Interno, Item_Omd, Tipo_Dato, Fecha_Desde)
);
