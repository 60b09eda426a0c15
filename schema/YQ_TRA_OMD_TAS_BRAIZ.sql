-- Appraisals of a real-estate position, each valid from Fecha_Desde to Fecha_Hasta (open-ended
-- when NULL).
CREATE TABLE YQ_TRA_OMD_TAS_BRAIZ (
    Empresa        VARCHAR(10) COLLATE RTRIM NOT NULL,
    Transaccion    VARCHAR(10) COLLATE RTRIM NOT NULL,
    Folio_Interno  VARCHAR(20) COLLATE RTRIM NOT NULL,
    Item_Omd       NUMERIC NOT NULL,
    Fecha_Desde    DATE NOT NULL,
    Fecha_Hasta    DATE,
    Tasacion_1     NUMERIC,
    Moneda_Tas     VARCHAR(15) COLLATE RTRIM,
    PRIMARY KEY (Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde)
);
