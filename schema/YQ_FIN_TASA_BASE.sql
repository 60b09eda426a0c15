-- Base-rate definitions; the code is also a unit of the currency master, whose nation is the
-- calendar the rate uses.
CREATE TABLE YQ_FIN_TASA_BASE (
    cod_tasa_base      VARCHAR(15) COLLATE RTRIM NOT NULL,
    DIAS_BASE_TASA     INTEGER,
    TIPO_INTERES_TASA  VARCHAR(1) COLLATE RTRIM,
    BASE_MENSUAL_TASA  INTEGER,
    VIGENCIA_VALOR     INTEGER,
    VIGENCIA_MESES     INTEGER,
    TIPO_CALCULO_DIAS  VARCHAR(10) COLLATE RTRIM,
    PRIMARY KEY (cod_tasa_base)
);
