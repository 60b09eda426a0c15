-- The spread of an issuer's instrument, added by the margin method of special books.
CREATE TABLE YQ_FIN_SPREAD_EMISOR (
    Codigo_Emisor       VARCHAR(10) COLLATE RTRIM NOT NULL,
    Codigo_Instrumento  VARCHAR(10) COLLATE RTRIM NOT NULL,
    Spread              NUMERIC,
    PRIMARY KEY (Codigo_Emisor, Codigo_Instrumento)
);
