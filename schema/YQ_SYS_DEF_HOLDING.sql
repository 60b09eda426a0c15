-- The companies of each holding and how each relates to it.
CREATE TABLE YQ_SYS_DEF_HOLDING (
    Codigo_Holding    VARCHAR(10) NOT NULL,
    Codigo_Empresa    VARCHAR(10) NOT NULL,
    Tipo_Rel_Holding  VARCHAR(10),
    PRIMARY KEY (Codigo_Holding, Codigo_Empresa)
);
