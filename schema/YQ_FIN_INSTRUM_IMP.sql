-- The tax code an instrument pays in each period of validity.
CREATE TABLE YQ_FIN_INSTRUM_IMP (
    Cod_Instrumento  VARCHAR(10) COLLATE RTRIM NOT NULL,
    Cod_Impuesto     VARCHAR(15) COLLATE RTRIM NOT NULL,
    Fecha_Desde      DATE NOT NULL,
    Fecha_Hasta      DATE,
    PRIMARY KEY (Cod_Instrumento, Fecha_Desde)
);
