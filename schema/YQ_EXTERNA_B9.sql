-- External B9 descriptors of a period (PERIODO = year * 100 + month), loaded from outside the
-- program and added to file B9 unchanged when the user's company carries the implication "CARGAEXT".
CREATE TABLE YQ_EXTERNA_B9 (
    PERIODO                  NUMERIC NOT NULL,
    RUT_DEL_EMISOR           NUMERIC,
    VERIFICADOR              VARCHAR(1) COLLATE RTRIM,
    CODIGO_NEMOTECNICO       VARCHAR(30) COLLATE RTRIM,
    TIPO_INSTRUMENTO         VARCHAR(10) COLLATE RTRIM,
    FECHA_EMISION            NUMERIC,
    TASA_EMISION             NUMERIC,
    TASA_DESCTO              NUMERIC,
    UNIDAD_MONETARIA         VARCHAR(6) COLLATE RTRIM,
    DIAS_REF_TASA_DCTO       NUMERIC,
    TRATAMIENTO              VARCHAR(2) COLLATE RTRIM,
    NRO_FLUJOS               NUMERIC,
    MESES_ENTRE_VENCIMIENTO  NUMERIC,
    TIPO_INTERES             VARCHAR(1) COLLATE RTRIM,
    TIPO_NOMINALES           VARCHAR(1) COLLATE RTRIM,
    OPCION_PREPAGO           VARCHAR(1) COLLATE RTRIM,
    FECHA_OPCION             NUMERIC,
    PLAZO_GRACIA             NUMERIC
);
