-- The code the regulator gives an issuer, for one instrument or for all of them, valid from
-- Fecha_Desde to Fecha_Hasta (NULL: open end).
CREATE TABLE YQ_FIN_EMISOR_REGULADOR (
    Codigo_Identidad    VARCHAR(10) COLLATE RTRIM NOT NULL,
    Codigo_Instrumento  VARCHAR(10) COLLATE RTRIM,
    Emisor_Regulador    VARCHAR(20) COLLATE RTRIM,
    Fecha_Desde         DATE NOT NULL,
    Fecha_Hasta         DATE
);
CREATE INDEX YQ_FIN_EMISOR_REGULADOR_K ON YQ_FIN_EMISOR_REGULADOR (Codigo_Identidad, Codigo_Instrumento);
