-- B11 work table: the matching assets in UF per company, portfolio, process date, instrument type
-- and maturity tranche (1 to 10). The external rows of a period are stored under the portfolio
-- text of the window that read them.
CREATE TABLE YQ_SUP_1835_B11 (
    EMPRESA            VARCHAR(10) COLLATE RTRIM NOT NULL,
    CARTERA            VARCHAR(10) COLLATE RTRIM NOT NULL,
    FECHA_PROCESO      DATE NOT NULL,
    INSTRUMENTO        VARCHAR(10) COLLATE RTRIM,
    VALOR_VENCIMIENTO  NUMERIC,
    MONEDA             VARCHAR(3) COLLATE RTRIM,
    TRAMO              NUMERIC
);
CREATE INDEX YQ_SUP_1835_B11_K ON YQ_SUP_1835_B11 (FECHA_PROCESO, EMPRESA, CARTERA);
