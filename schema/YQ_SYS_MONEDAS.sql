CREATE TABLE YQ_SYS_MONEDAS (
    Cod_Moneda          VARCHAR(15) NOT NULL,
    Descripcion_Moneda  VARCHAR(60),
    Tipo_Moneda         VARCHAR(1),
    nacion_moneda       VARCHAR(10),
    Unidad_Conversion   VARCHAR(15),
    TIPO_UNI_VARIACION  VARCHAR(10),
    UNIDAD_MEDIDA_MON   VARCHAR(10),
    PRIMARY KEY (Cod_Moneda)
);
