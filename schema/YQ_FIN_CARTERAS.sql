CREATE TABLE YQ_FIN_CARTERAS (
    Cod_Empresa        VARCHAR(10) NOT NULL,
    Cod_Cartera        VARCHAR(10) NOT NULL,
    Descripcion        VARCHAR(60),
    TIPO_CARTERA       VARCHAR(10),
    GRUPO_CONSOL       NUMERIC,
    cod_ent_cli        VARCHAR(10),
    Moneda_Cartera     VARCHAR(15),
    prorrateo_valores  VARCHAR(1),
    PRIMARY KEY (Cod_Empresa, Cod_Cartera)
);
