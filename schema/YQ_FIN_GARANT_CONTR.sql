-- Guarantee contracts with a counterparty at a date; TIPO "R" when the company receives the
-- guarantee.
CREATE TABLE YQ_FIN_GARANT_CONTR (
    FECHA_PROCESO  DATE NOT NULL,
    CONTRAPARTE    VARCHAR(10) COLLATE RTRIM NOT NULL,
    TIPO           VARCHAR(1) COLLATE RTRIM,
    PRIMARY KEY (FECHA_PROCESO, CONTRAPARTE)
);
