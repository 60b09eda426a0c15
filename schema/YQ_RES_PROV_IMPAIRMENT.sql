-- Impairment provisions of a position by process and date, in the unit Moneda.
CREATE TABLE YQ_RES_PROV_IMPAIRMENT (
    Codigo_Proceso      VARCHAR(20) COLLATE RTRIM NOT NULL,
    Empresa             VARCHAR(10) COLLATE RTRIM NOT NULL,
    Transaccion         VARCHAR(10) COLLATE RTRIM NOT NULL,
    Folio_Interno       VARCHAR(20) COLLATE RTRIM NOT NULL,
    Item_Omd            NUMERIC NOT NULL,
    Fecha_Desde         DATE NOT NULL,
    Valor               NUMERIC,
    Modelo_Propio       VARCHAR(10) COLLATE RTRIM,
    DETERIORO_UNITARIO  NUMERIC,
    Moneda              VARCHAR(15) COLLATE RTRIM,
    Tipo_Carga          VARCHAR(10) COLLATE RTRIM,
    PRIMARY KEY (Codigo_Proceso, Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde)
);
