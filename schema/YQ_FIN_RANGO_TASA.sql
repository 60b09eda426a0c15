-- The market rates accepted for an instrument and ticker; a blank (or NULL) instrument or ticker
-- makes the range apply to any.
CREATE TABLE YQ_FIN_RANGO_TASA (
    Instrumento    VARCHAR(10) COLLATE RTRIM,
    Nemotecnico    VARCHAR(20) COLLATE RTRIM,
    Fecha_Desde    DATE NOT NULL,
    Fecha_Hasta    DATE,
    Valor_Inicial  NUMERIC,
    Valor_Final    NUMERIC
);
