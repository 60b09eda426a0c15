-- Economic events of an accounting link by a node of a classification.
CREATE TABLE YQ_CON_ENL_CLASIF (
    Cod_contabilidad  VARCHAR(10) COLLATE RTRIM NOT NULL,
    Tipo_operacion    VARCHAR(1) COLLATE RTRIM NOT NULL,
    Proceso           VARCHAR(10) COLLATE RTRIM NOT NULL,
    Operacion         VARCHAR(10) COLLATE RTRIM NOT NULL,
    Evento            VARCHAR(10) COLLATE RTRIM,
    Cartera           VARCHAR(10) COLLATE RTRIM,
    Motivo_Inversion  VARCHAR(10) COLLATE RTRIM,
    MOTIVO_OMD        VARCHAR(10) COLLATE RTRIM,
    Fecha_Desde       DATE NOT NULL,
    Fecha_Hasta       DATE,
    Hecho_Econ        VARCHAR(10) COLLATE RTRIM,
    Codigo_Clasif     VARCHAR(10) COLLATE RTRIM NOT NULL,
    Clasificacion     NUMERIC NOT NULL
);
