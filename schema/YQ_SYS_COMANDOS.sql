-- Statements whose text differs by database kind; the program looks them up by (Driver, Comando).
CREATE TABLE YQ_SYS_COMANDOS (
    Driver         VARCHAR(10) COLLATE RTRIM NOT NULL,
    Comando        VARCHAR(30) COLLATE RTRIM NOT NULL,
    Texto_Comando  VARCHAR(2000) COLLATE RTRIM NOT NULL,
    PRIMARY KEY (Driver, Comando)
);
