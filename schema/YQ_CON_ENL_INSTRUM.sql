-- Economic events of an accounting link by instrument; a null currency means any.
CREATE TABLE YQ_CON_ENL_INSTRUM (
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
    Instrumento       VARCHAR(10) COLLATE RTRIM NOT NULL,
    Moneda_Instrum    VARCHAR(15) COLLATE RTRIM
);
