-- The market state of a variable-income ticker over time ('COTIZADO' listed, 'NOCOTIZADO' not).
CREATE TABLE YQ_FIN_NEM_RVARI_EST (
    Codigo_Nemotecnico  VARCHAR(20) COLLATE RTRIM NOT NULL,
    Fecha_Desde         DATE NOT NULL,
    Fecha_Hasta         DATE,
    Codigo_Estado       VARCHAR(10) COLLATE RTRIM NOT NULL,
    PRIMARY KEY (Codigo_Nemotecnico, Fecha_Desde, Codigo_Estado)
);
