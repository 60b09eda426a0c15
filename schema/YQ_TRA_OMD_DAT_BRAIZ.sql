-- The data row of a mortgage loan held as a purchase item: debtor, property, deed and purposes.
CREATE TABLE YQ_TRA_OMD_DAT_BRAIZ (
    Empresa            VARCHAR(10) COLLATE RTRIM NOT NULL,
    Transaccion        VARCHAR(10) COLLATE RTRIM NOT NULL,
    Folio_Interno      VARCHAR(20) COLLATE RTRIM NOT NULL,
    Item_Omd           NUMERIC NOT NULL,
    Nombre_Deudor      VARCHAR(60) COLLATE RTRIM,
    Credencial         VARCHAR(20) COLLATE RTRIM,
    Ub_Geografica      VARCHAR(10) COLLATE RTRIM,
    Direccion          VARCHAR(60) COLLATE RTRIM,
    Tipo_Vivienda      VARCHAR(10) COLLATE RTRIM,
    Rol_Inscripcion    VARCHAR(10) COLLATE RTRIM,
    Codigo_Externo     VARCHAR(20) COLLATE RTRIM,
    Tipo_Credito       VARCHAR(3) COLLATE RTRIM,
    Tipo_Deudor        VARCHAR(1) COLLATE RTRIM,
    Finalidad          VARCHAR(1) COLLATE RTRIM,
    Fecha_Escritura    DATE,
    Correlativo_Anual  NUMERIC,
    Administradora     VARCHAR(10) COLLATE RTRIM,
    Endoso             VARCHAR(2) COLLATE RTRIM,
    Grupo_Empresarial  VARCHAR(10) COLLATE RTRIM,
    PRIMARY KEY (Empresa, Transaccion, Folio_Interno, Item_Omd)
);
