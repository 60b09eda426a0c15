CREATE TABLE YQ_SYS_IDENTIDAD (
    Codigo_Identidad  VARCHAR(10) COLLATE RTRIM NOT NULL,
    Juridico_Natural  VARCHAR(1) COLLATE RTRIM,
    Razon_Social_Pat  VARCHAR(60) COLLATE RTRIM,
    Nombre_Fanta_Mat  VARCHAR(60) COLLATE RTRIM,
    Nombres           VARCHAR(60) COLLATE RTRIM,
    Credencial        VARCHAR(20) COLLATE RTRIM,
    PRIMARY KEY (Codigo_Identidad)
);
