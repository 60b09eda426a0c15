-- Date bracket sets; their brackets, each with its start date, are in YQ_FIN_CALCE_FECHA_DET.
CREATE TABLE YQ_FIN_CALCE_FECHA (
    CODIGO       VARCHAR(10) COLLATE RTRIM NOT NULL,
    DESCRIPCION  VARCHAR(60) COLLATE RTRIM,
    PRIMARY KEY (CODIGO)
);
