-- A duration fixed for an instrument, used instead of a calculated one.
CREATE TABLE YQ_FIN_DURATION_FIJA (
    Codigo_Instrumento  VARCHAR(10) COLLATE RTRIM NOT NULL,
    Fecha_Desde         DATE NOT NULL,
    Fecha_Hasta         DATE,
    Duration            NUMERIC,
    PRIMARY KEY (Codigo_Instrumento, Fecha_Desde)
);
