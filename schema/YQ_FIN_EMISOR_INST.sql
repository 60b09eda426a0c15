-- The instruments each issuer issues.
CREATE TABLE YQ_FIN_EMISOR_INST (
    Codigo_Identidad    VARCHAR(10) COLLATE RTRIM NOT NULL,
    Codigo_Instrumento  VARCHAR(10) COLLATE RTRIM NOT NULL,
    PRIMARY KEY (Codigo_Identidad, Codigo_Instrumento)
);
