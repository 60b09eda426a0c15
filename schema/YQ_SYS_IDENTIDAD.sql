CREATE TABLE YQ_SYS_IDENTIDAD (
    Codigo_Identidad  VARCHAR(10) NOT NULL,
    Juridico_Natural  VARCHAR(1),
    Razon_Social_Pat  VARCHAR(60),
    Nombre_Fanta_Mat  VARCHAR(60),
    Nombres           VARCHAR(60),
    Credencial        VARCHAR(20),
    PRIMARY KEY (Codigo_Identidad)
);
