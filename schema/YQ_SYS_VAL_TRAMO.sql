-- Exchange values by term (forward points and the like): a value per band of days.
CREATE TABLE YQ_SYS_VAL_TRAMO (
    Cod_Moneda      VARCHAR(15) COLLATE RTRIM NOT NULL,
    Tipo_Paridad    VARCHAR(10) COLLATE RTRIM NOT NULL,
    Moneda_Paridad  VARCHAR(15) COLLATE RTRIM NOT NULL,
    Origen          VARCHAR(10) COLLATE RTRIM NOT NULL,
    Fecha           DATE NOT NULL,
    Dias_Desde      NUMERIC NOT NULL,
    Dias_Hasta      NUMERIC,
    Valor           NUMERIC,
    PRIMARY KEY (Cod_Moneda, Tipo_Paridad, Moneda_Paridad, Origen, Fecha, Dias_Desde)
);
