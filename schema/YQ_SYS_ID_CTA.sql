-- Accounts of an identity held with another identity (a bank, a custodian), by currency.
CREATE TABLE YQ_SYS_ID_CTA (
    Codigo_Identidad  VARCHAR(10) COLLATE RTRIM NOT NULL,
    Tipo_Cuenta       VARCHAR(10) COLLATE RTRIM NOT NULL,
    Identidad_Cta     VARCHAR(10) COLLATE RTRIM NOT NULL,
    Moneda            VARCHAR(15) COLLATE RTRIM NOT NULL,
    Nro_Cuenta        VARCHAR(30) COLLATE RTRIM NOT NULL,
    Fecha_Desde       DATE NOT NULL,
    Fecha_Hasta       DATE,
    PRIMARY KEY (Codigo_Identidad, Tipo_Cuenta, Identidad_Cta, Moneda, Nro_Cuenta)
);
