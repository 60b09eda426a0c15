-- The company types of an identity ("EMI" issuer, "BCO" bank, "AGENCIACLA" rating agency ...).
CREATE TABLE YQ_SYS_ID_TIPO (
    Codigo_Identidad  VARCHAR(10) COLLATE RTRIM NOT NULL,
    Tipo_Empresa      VARCHAR(10) COLLATE RTRIM NOT NULL,
    Fecha_Desde       DATE NOT NULL,
    Fecha_Hasta       DATE,
    PRIMARY KEY (Codigo_Identidad, Tipo_Empresa, Fecha_Desde)
);
