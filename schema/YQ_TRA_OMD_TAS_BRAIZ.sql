-- Appraisals of the property of a mortgage loan, each valid from Fecha_Desde to Fecha_Hasta
-- (open-ended when NULL): up to two appraisals, each with its appraiser (Observacion_n).
CREATE TABLE YQ_TRA_OMD_TAS_BRAIZ (
    Empresa        VARCHAR(10) COLLATE RTRIM NOT NULL,
    Transaccion    VARCHAR(10) COLLATE RTRIM NOT NULL,
    Folio_Interno  VARCHAR(20) COLLATE RTRIM NOT NULL,
    Item_Omd       NUMERIC NOT NULL,
    Fecha_Desde    DATE NOT NULL,
    Fecha_Hasta    DATE,
    Tasacion_1     NUMERIC,
    Moneda_Tas     VARCHAR(15) COLLATE RTRIM,
    Observacion_1  VARCHAR(60) COLLATE RTRIM,
    Tasacion_2     NUMERIC,
    Observacion_2  VARCHAR(60) COLLATE RTRIM,
    PRIMARY KEY (Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde)
);
