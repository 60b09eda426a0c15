-- The companies of each holding and how each relates to it.
CREATE TABLE YQ_SYS_DEF_HOLDING (
    Codigo_Holding    VARCHAR(10) COLLATE RTRIM NOT NULL,
    Codigo_Empresa    VARCHAR(10) COLLATE RTRIM NOT NULL,
    Tipo_Rel_Holding  VARCHAR(10) COLLATE RTRIM,
    PRIMARY KEY (Codigo_Holding, Codigo_Empresa)
);
