-- The issuer that pays for another (its guarantor), for one instrument or, with a blank
-- instrument, for all; its rating stands for the other's.
CREATE TABLE YQ_FIN_EMISOR_PAGO (
    CODIGO_IDENTIDAD    VARCHAR(10) COLLATE RTRIM NOT NULL,
    EMISOR_PAGADOR      VARCHAR(10) COLLATE RTRIM NOT NULL,
    CODIGO_INSTRUMENTO  VARCHAR(10) COLLATE RTRIM,
    FECHA_DESDE         DATE NOT NULL,
    FECHA_HASTA         DATE
);
