-- The company an identity uses by default for a company type at one of its address items
-- (its rating agency, custodian ...).
CREATE TABLE YQ_SYS_DFLT_TIPEMP (
    Codigo_Identidad  VARCHAR(10) COLLATE RTRIM NOT NULL,
    Item_Dir          NUMERIC NOT NULL,
    Tipo_Empresa      VARCHAR(10) COLLATE RTRIM NOT NULL,
    Empresa           VARCHAR(10) COLLATE RTRIM,
    PRIMARY KEY (Codigo_Identidad, Item_Dir, Tipo_Empresa)
);
