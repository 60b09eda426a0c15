-- Additional data of a mortgage loan: the debtor's finances, the property's surfaces and values per
-- square metre, its registration, and the notary of the loan (written by the loads).
CREATE TABLE YQ_TRA_OMD_ADI_BRAIZ (
    Empresa             VARCHAR(10) COLLATE RTRIM NOT NULL,
    Transaccion         VARCHAR(10) COLLATE RTRIM NOT NULL,
    Folio_Interno       VARCHAR(20) COLLATE RTRIM NOT NULL,
    Item_Omd            NUMERIC NOT NULL,
    Edad                NUMERIC,
    Profesion           VARCHAR(60) COLLATE RTRIM,
    Actividad           VARCHAR(60) COLLATE RTRIM,
    Estado_Civil        VARCHAR(10) COLLATE RTRIM,
    Codeudor            VARCHAR(60) COLLATE RTRIM,
    Renta_Liquida       NUMERIC,
    Activos             NUMERIC,
    Pasivos             NUMERIC,
    Patrimonio          NUMERIC,
    Mts_Construccion    NUMERIC,
    Mts_Terreno         NUMERIC,
    Valor_Construccion  NUMERIC,
    Valor_Terreno       NUMERIC,
    CRB                 NUMERIC,
    Folio               NUMERIC,
    Folja               NUMERIC,
    Fecha_Inscripcion   DATE,
    Fecha_Dominio       DATE,
    Notaria             VARCHAR(10) COLLATE RTRIM,
    PRIMARY KEY (Empresa, Transaccion, Folio_Interno, Item_Omd)
);
