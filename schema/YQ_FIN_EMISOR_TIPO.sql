-- The issuer type of an identity (code of group "TIPEMI"), valid over a period.
CREATE TABLE YQ_FIN_EMISOR_TIPO (
    Codigo_Identidad  VARCHAR(10) COLLATE RTRIM NOT NULL,
    Tipo_Emisor       VARCHAR(10) COLLATE RTRIM NOT NULL,
    Fecha_Desde       DATE NOT NULL,
    Fecha_Hasta       DATE,
    PRIMARY KEY (Codigo_Identidad, Fecha_Desde)
);
