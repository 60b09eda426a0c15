-- The default detail code of a general code for a system and a transaction; the row with the
-- transaction ' ' holds for every transaction without a row of its own.
CREATE TABLE YQ_SYS_COD_DEFAULT (
    Cod_General       VARCHAR(10) COLLATE RTRIM NOT NULL,
    Codigo_Identidad  VARCHAR(10) COLLATE RTRIM,
    Sistema           VARCHAR(10) COLLATE RTRIM NOT NULL,
    Transaccion       VARCHAR(10) COLLATE RTRIM NOT NULL,
    Cod_Detail        VARCHAR(10) COLLATE RTRIM,
    PRIMARY KEY (Cod_General, Sistema, Transaccion)
);
