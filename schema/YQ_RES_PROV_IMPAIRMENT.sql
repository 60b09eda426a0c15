-- Impairment provisions of an operation item by process and validity, in the unit Moneda. The
-- provision register and its file load write the closing date as both Fecha_Desde and Fecha_Hasta.
CREATE TABLE YQ_RES_PROV_IMPAIRMENT (
    Empresa             VARCHAR(10) COLLATE RTRIM NOT NULL,
    Transaccion         VARCHAR(10) COLLATE RTRIM NOT NULL,
    Folio_Interno       VARCHAR(15) COLLATE RTRIM NOT NULL,
    Item_Omd            NUMERIC NOT NULL,
    Fecha_Desde         DATE NOT NULL,
    Fecha_Hasta         DATE,
    Codigo_Proceso      VARCHAR(10) COLLATE RTRIM NOT NULL,
    Moneda              VARCHAR(15) COLLATE RTRIM,
    Valor               NUMERIC,
    Tipo_Carga          VARCHAR(1) COLLATE RTRIM,
    Modelo_Propio       VARCHAR(2) COLLATE RTRIM,
    Stage               NUMERIC,
    Precio              NUMERIC,
    DETERIORO_UNITARIO  NUMERIC,
    PRIMARY KEY (Codigo_Proceso, Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde)
);
