-- The register of syndicated credits: one row per credit identifier, with its debtor, currency,
-- total amount and leader bank.
CREATE TABLE YQ_FIN_CREDITOS (
    ID_Credito        VARCHAR(30) COLLATE RTRIM NOT NULL,
    Descripcion       VARCHAR(60) COLLATE RTRIM,
    Codigo_Identidad  VARCHAR(10) COLLATE RTRIM,
    Moneda_Prestamo   VARCHAR(15) COLLATE RTRIM,
    Monto_Prestamo    NUMERIC,
    Lider             VARCHAR(10) COLLATE RTRIM,
    PRIMARY KEY (ID_Credito)
);
