-- The motive of an operation item, in force from Fecha_Desde to Fecha_Hasta (open-ended when NULL).
CREATE TABLE YQ_TRA_OMD_MOTIVO_OMD (
    Empresa        VARCHAR(10) COLLATE RTRIM NOT NULL,
    Transaccion    VARCHAR(10) COLLATE RTRIM NOT NULL,
    Folio_Interno  VARCHAR(20) COLLATE RTRIM NOT NULL,
    Item_Omd       NUMERIC NOT NULL,
    Cod_Motivo     VARCHAR(10) COLLATE RTRIM,
    Fecha_Desde    DATE,
    Fecha_Hasta    DATE,
    PRIMARY KEY (Empresa, Transaccion, Folio_Interno, Item_Omd)
);
