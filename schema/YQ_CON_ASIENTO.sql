-- The accounting entries of the closings: each column of a position's posting, debit or credit,
-- on an account of a plan of accounts (a node of the classification Plan_Cuenta).
CREATE TABLE YQ_CON_ASIENTO (
    Cod_Contabilidad  VARCHAR(10) COLLATE RTRIM NOT NULL,
    Proceso           VARCHAR(10) COLLATE RTRIM NOT NULL,
    Empresa           VARCHAR(10) COLLATE RTRIM NOT NULL,
    Transaccion       VARCHAR(10) COLLATE RTRIM NOT NULL,
    Folio_Interno     VARCHAR(20) COLLATE RTRIM NOT NULL,
    Item_OMD          NUMERIC NOT NULL,
    Columna           VARCHAR(30) COLLATE RTRIM NOT NULL,
    Hecho_Econ        VARCHAR(10) COLLATE RTRIM,
    Cod_Columna       VARCHAR(30) COLLATE RTRIM,
    Plan_Cuenta       VARCHAR(10) COLLATE RTRIM,
    Cuenta            NUMERIC,
    Debe_Haber        VARCHAR(1) COLLATE RTRIM
);
