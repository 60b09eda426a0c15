-- A ticker's own bands of a kind at a date: a value for Dias_Desde to Dias_Hasta (NULL: open end).
CREATE TABLE YQ_FIN_NEM_VALOR_TRAMO (
    Codigo      VARCHAR(20) COLLATE RTRIM NOT NULL,
    Fecha       DATE NOT NULL,
    Tipo        VARCHAR(10) COLLATE RTRIM NOT NULL,
    Dias_Desde  NUMERIC NOT NULL,
    Dias_Hasta  NUMERIC,
    Valor       NUMERIC,
    PRIMARY KEY (Codigo, Fecha, Tipo, Dias_Desde)
);
