-- The basic-rate method of a floating present-value formula ("PROYSIMPLE", "FUTUROIMP").
CREATE TABLE YQ_FIN_MET_TASA_BASICA (
    Cod_Formula  VARCHAR(10) COLLATE RTRIM NOT NULL,
    Fecha_Desde  DATE NOT NULL,
    Fecha_Hasta  DATE,
    Metodo       VARCHAR(10) COLLATE RTRIM,
    PRIMARY KEY (Cod_Formula, Fecha_Desde)
);
