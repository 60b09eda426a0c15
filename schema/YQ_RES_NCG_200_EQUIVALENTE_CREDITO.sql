-- The credit equivalent of the derivatives per company, closing date and counterparty bank:
-- A the current exposure, B the potential-exposure add-on, TOTAL their sum.
CREATE TABLE YQ_RES_NCG_200_EQUIVALENTE_CREDITO (
    FECHA_CIERRE  DATE NOT NULL,
    Empresa       VARCHAR(10) COLLATE RTRIM NOT NULL,
    BANCO         VARCHAR(10) COLLATE RTRIM NOT NULL,
    CREDENCIAL    VARCHAR(20) COLLATE RTRIM,
    A             NUMERIC,
    B             NUMERIC,
    TOTAL         NUMERIC,
    PRIMARY KEY (FECHA_CIERRE, Empresa, BANCO)
);
