-- Annex 3 of Circular 1122: the equity holdings of a process date, one row per company, portfolio
-- and ticker. Amounts are in thousands rounded by the rule of the peso, except the provision, which
-- is kept in pesos (1000 times its rounded thousands).
CREATE TABLE YQ_SUP_1122_ANEXO3 (
    Empresa               VARCHAR(10) COLLATE RTRIM NOT NULL,
    Cartera               VARCHAR(10) COLLATE RTRIM NOT NULL,
    FECHA_PROCESO         DATETIME NOT NULL,
    Nemotecnico           VARCHAR(30) COLLATE RTRIM NOT NULL,
    Rut_txt               VARCHAR(9) COLLATE RTRIM,
    Dv_txt                VARCHAR(1) COLLATE RTRIM,
    Cuenta_Fecu           VARCHAR(7) COLLATE RTRIM,
    Emisor                VARCHAR(10) COLLATE RTRIM,
    Instrumento           VARCHAR(10) COLLATE RTRIM,
    Serie                 VARCHAR(30) COLLATE RTRIM,
    Tipo_Instrum          VARCHAR(2) COLLATE RTRIM,
    Unidades              NUMERIC,
    Pres_Bursatil         NUMERIC,
    Valor_Costo           NUMERIC,
    Valor_Libro           NUMERIC,
    Valor_Bursatil        NUMERIC,
    Provision             NUMERIC,
    Valor_Final           NUMERIC,
    Prohibicion           VARCHAR(1) COLLATE RTRIM,
    Clasif_Riesgo_Cpa     VARCHAR(10) COLLATE RTRIM,
    Clasif_Riesgo_Cierre  VARCHAR(10) COLLATE RTRIM,
    CUSTODIA              VARCHAR(10) COLLATE RTRIM,
    CUSTODIA_INV          VARCHAR(3) COLLATE RTRIM,
    INSTRUMENTO_EQUIV     VARCHAR(10) COLLATE RTRIM,
    TIPO_FONDO            VARCHAR(3) COLLATE RTRIM,
    PAIS                  VARCHAR(2) COLLATE RTRIM,
    PRIMARY KEY (Empresa, Cartera, FECHA_PROCESO, Nemotecnico)
);
