-- The dates at which a curve (an instrument's or a rate's) was stored, with the unit of its bands.
CREATE TABLE YQ_FIN_FECHA_TRAMO (
    Codigo         VARCHAR(15) COLLATE RTRIM NOT NULL,
    Origen         VARCHAR(10) COLLATE RTRIM NOT NULL,
    Fecha          DATE NOT NULL,
    Unidad_Medida  VARCHAR(3) COLLATE RTRIM,
    PRIMARY KEY (Codigo, Origen, Fecha)
);
