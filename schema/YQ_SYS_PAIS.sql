CREATE TABLE YQ_SYS_PAIS (
    Cod_Pais       VARCHAR(10) NOT NULL,
    DESC_PAIS      VARCHAR(60),
    Nacion_Pais    VARCHAR(1),
    nacional_pais  VARCHAR(20),
    CLASIF_RIESGO  VARCHAR(10),
    PRIMARY KEY (Cod_Pais)
);
