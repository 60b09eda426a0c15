-- Units of measure by kind (COD_UNIDAD); kind 'TIE' holds the time units of the brackets.
CREATE TABLE YQ_SYS_DET_MEDIDAS (
    COD_UNIDAD     VARCHAR(3) NOT NULL,
    D_TIPO_UNIDAD  VARCHAR(3) NOT NULL,
    DESCRIPCION    VARCHAR(30),
    PRIMARY KEY (COD_UNIDAD, D_TIPO_UNIDAD)
);
