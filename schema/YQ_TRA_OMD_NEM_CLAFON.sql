-- The fund classification (a CLAFON code) of an equity ticker at a process date.
CREATE TABLE YQ_TRA_OMD_NEM_CLAFON (
    Empresa        VARCHAR(10) COLLATE RTRIM NOT NULL,
    Fecha_Proceso  DATE NOT NULL,
    Nemotecnico    VARCHAR(30) COLLATE RTRIM NOT NULL,
    ClaFon         VARCHAR(10) COLLATE RTRIM,
    PRIMARY KEY (Empresa, Fecha_Proceso, Nemotecnico)
);
