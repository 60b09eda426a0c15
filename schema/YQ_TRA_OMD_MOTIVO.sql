-- The investment motive of an operation's item over time: a code in force from Fecha_Desde to
-- Fecha_Hasta (open-ended when NULL).
CREATE TABLE YQ_TRA_OMD_MOTIVO (
    Empresa        VARCHAR(10) COLLATE RTRIM NOT NULL,
    Transaccion    VARCHAR(10) COLLATE RTRIM NOT NULL,
    Folio_Interno  VARCHAR(20) COLLATE RTRIM NOT NULL,
    Item_Omd       NUMERIC NOT NULL,
    Fecha_Desde    DATE NOT NULL,
    Fecha_Hasta    DATE,
    Cod_Motivo     VARCHAR(10) COLLATE RTRIM,
    Cartera        VARCHAR(10) COLLATE RTRIM,
    PRIMARY KEY (Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde)
);
