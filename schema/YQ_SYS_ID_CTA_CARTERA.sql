-- The portfolios an account of YQ_SYS_ID_CTA serves.
CREATE TABLE YQ_SYS_ID_CTA_CARTERA (
    Codigo_Identidad  VARCHAR(10) COLLATE RTRIM NOT NULL,
    Tipo_Cuenta       VARCHAR(10) COLLATE RTRIM NOT NULL,
    Identidad_Cta     VARCHAR(10) COLLATE RTRIM NOT NULL,
    Moneda            VARCHAR(15) COLLATE RTRIM NOT NULL,
    Nro_Cuenta        VARCHAR(30) COLLATE RTRIM NOT NULL,
    Cartera           VARCHAR(10) COLLATE RTRIM NOT NULL,
    PRIMARY KEY (Codigo_Identidad, Tipo_Cuenta, Identidad_Cta, Moneda, Nro_Cuenta, Cartera)
);
