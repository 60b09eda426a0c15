-- The classifications objects are sorted into; each has its tree of nodes in YQ_SYS_EST_CLA.
CREATE TABLE YQ_SYS_CLASIFICA (
    Codigo_Objeto       VARCHAR(10) COLLATE RTRIM NOT NULL,
    Descripcion_Objeto  VARCHAR(60) COLLATE RTRIM,
    PRIMARY KEY (Codigo_Objeto)
);
