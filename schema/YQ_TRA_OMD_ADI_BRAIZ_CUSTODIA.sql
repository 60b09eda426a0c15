-- The periods during which a custodian held the deed of a mortgage loan, by entry date; an open
-- period has no withdrawal date.
CREATE TABLE YQ_TRA_OMD_ADI_BRAIZ_CUSTODIA (
    Empresa        VARCHAR(10) COLLATE RTRIM NOT NULL,
    Transaccion    VARCHAR(10) COLLATE RTRIM NOT NULL,
    Folio_interno  VARCHAR(20) COLLATE RTRIM NOT NULL,
    Item_omd       NUMERIC NOT NULL,
    Fecha_Ingreso  DATE NOT NULL,
    Fecha_Retiro   DATE,
    Custodia       VARCHAR(10) COLLATE RTRIM,
    Quien_Retira   VARCHAR(60) COLLATE RTRIM,
    Observacion    VARCHAR(60) COLLATE RTRIM,
    Notaria        VARCHAR(10) COLLATE RTRIM,
    PRIMARY KEY (Empresa, Transaccion, Folio_interno, Item_omd, Fecha_Ingreso)
);
