-- Base rates whose day base varies with the coupon period or year.
CREATE TABLE YQ_FIN_TASA_BASE_VARIABLE (
    Cod_Tasa_Base          VARCHAR(15) NOT NULL,
    FECHA_DESDE            DATE NOT NULL,
    FECHA_HASTA            DATE,
    TIPO_CALCULO_DIAS      VARCHAR(10),
    COD_TRATAM_INICIO      VARCHAR(10),
    COD_TRATAM_TERMINO     VARCHAR(10),
    TASA_DEPENDE_PERIODOS  VARCHAR(1),
    BASE_SEGUN_ANO         VARCHAR(1),
    PRIMARY KEY (Cod_Tasa_Base, FECHA_DESDE)
);
