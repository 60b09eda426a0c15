-- The company's technical reserves per reserve code and validity date, with their currency and
-- value; a portfolio only for a value that is not company-wide.
CREATE TABLE YQ_FIN_DATADIC_EMPRESA (
    EMPRESA  VARCHAR(10) COLLATE RTRIM NOT NULL,
    CODIGO   VARCHAR(10) COLLATE RTRIM NOT NULL,
    FECHA    DATE NOT NULL,
    CARTERA  VARCHAR(10) COLLATE RTRIM,
    MONEDA   VARCHAR(15) COLLATE RTRIM,
    VALOR    NUMERIC,
    PRIMARY KEY (EMPRESA, CODIGO, FECHA)
);
