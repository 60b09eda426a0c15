-- Dated state of a fixed-income ticker ("1" is the normal state).
CREATE TABLE YQ_FIN_NEM_RFIJA_EST (
    Codigo_Nemotecnico  VARCHAR(30) COLLATE RTRIM NOT NULL,
    Fecha_Desde         DATE NOT NULL,
    Fecha_Hasta         DATE,
    Codigo_Estado       VARCHAR(10) COLLATE RTRIM,
    PRIMARY KEY (Codigo_Nemotecnico, Fecha_Desde)
);
