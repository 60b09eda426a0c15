-- The supervisor's (CNSF) catalogue of securities series, one row per series of each publication.
CREATE TABLE YQ_CNSF_SERIES (
    FECHA_PUBLICACION  DATE NOT NULL,
    CLAVE_EMISOR       VARCHAR(30) COLLATE RTRIM,
    TIPO_VALOR         VARCHAR(30) COLLATE RTRIM,
    SERIE_INSTRUMENTO  VARCHAR(30) COLLATE RTRIM
);
