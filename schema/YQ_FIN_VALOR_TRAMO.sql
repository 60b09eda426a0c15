-- The bands of a curve at a date: a value for Dias_desde to Dias_hasta (NULL: open end).
CREATE TABLE YQ_FIN_VALOR_TRAMO (
    Codigo      VARCHAR(15) COLLATE RTRIM NOT NULL,
    Fecha       DATE NOT NULL,
    Origen      VARCHAR(10) COLLATE RTRIM NOT NULL,
    Dias_desde  NUMERIC NOT NULL,
    Dias_hasta  NUMERIC,
    Valor       NUMERIC,
    Tipo        VARCHAR(10) COLLATE RTRIM,
    PRIMARY KEY (Codigo, Fecha, Origen, Dias_desde)
);
