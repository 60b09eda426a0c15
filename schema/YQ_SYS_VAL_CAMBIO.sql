CREATE TABLE YQ_SYS_VAL_CAMBIO (
    Cod_Moneda       VARCHAR(15) COLLATE RTRIM NOT NULL,
    Tipo_De_Paridad  VARCHAR(10) COLLATE RTRIM NOT NULL,
    Moneda_Paridad   VARCHAR(15) COLLATE RTRIM NOT NULL,
    Fecha_Paridad    DATE NOT NULL,
    Valor_Moneda     NUMERIC,
    Tipo             VARCHAR(10) COLLATE RTRIM,
    PRIMARY KEY (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad)
);
