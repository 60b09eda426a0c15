-- The method a present-value formula uses when it has no reference rate.
CREATE TABLE YQ_FIN_MET_SINTREF (
    Cod_Formula       VARCHAR(10) COLLATE RTRIM NOT NULL,
    Fecha_Desde       DATE NOT NULL,
    Fecha_Hasta       DATE,
    Metodo_Sin_T_Ref  VARCHAR(10) COLLATE RTRIM,
    PRIMARY KEY (Cod_Formula, Fecha_Desde)
);
