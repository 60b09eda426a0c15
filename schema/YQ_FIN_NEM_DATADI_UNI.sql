-- Dated extra data of a ticker, per portfolio (an empty portfolio applies to every portfolio).
CREATE TABLE YQ_FIN_NEM_DATADI_UNI (
    Nemotecnico  VARCHAR(30) COLLATE RTRIM NOT NULL,
    Cartera      VARCHAR(10) COLLATE RTRIM NOT NULL DEFAULT '',
    Tipo_Dato    VARCHAR(10) COLLATE RTRIM NOT NULL,
    Fecha_Desde  DATE NOT NULL,
    Fecha_Hasta  DATE,
    Valor        VARCHAR(60) COLLATE RTRIM,
    PRIMARY KEY (Nemotecnico, Cartera, Tipo_Dato, Fecha_Desde)
);
