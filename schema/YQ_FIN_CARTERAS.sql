CREATE TABLE YQ_FIN_CARTERAS (
    Cod_Empresa        VARCHAR(10) COLLATE RTRIM NOT NULL,
    Cod_Cartera        VARCHAR(10) COLLATE RTRIM NOT NULL,
    Descripcion        VARCHAR(60) COLLATE RTRIM,
    TIPO_CARTERA       VARCHAR(10) COLLATE RTRIM,
    GRUPO_CONSOL       NUMERIC,
    cod_ent_cli        VARCHAR(10) COLLATE RTRIM,
    Moneda_Cartera     VARCHAR(15) COLLATE RTRIM,
    prorrateo_valores  VARCHAR(1) COLLATE RTRIM,
    PRIMARY KEY (Cod_Empresa, Cod_Cartera)
);
