-- Date bracket sets; their brackets, each with its start date, are in YQ_FIN_CALCE_FECHA_DET.
CREATE TABLE YQ_FIN_CALCE_FECHA (
    CODIGO       VARCHAR(10) NOT NULL,
    DESCRIPCION  VARCHAR(60),
    PRIMARY KEY (CODIGO)
);
