-- Voluntary impairment provisions of an equity ticker in a portfolio, registered per closing date.
CREATE TABLE YQ_RES_PROV_IMPAIRMENT_B2 (
    Empresa         VARCHAR(10) COLLATE RTRIM NOT NULL,
    Cartera         VARCHAR(10) COLLATE RTRIM NOT NULL,
    Nemotecnico     VARCHAR(30) COLLATE RTRIM NOT NULL,
    Fecha_Desde     DATETIME NOT NULL,
    Fecha_Hasta     DATETIME,
    Codigo_Proceso  VARCHAR(10) COLLATE RTRIM,
    Moneda          VARCHAR(15) COLLATE RTRIM NOT NULL,
    Valor           NUMERIC,
    Tipo_Carga      VARCHAR(1) COLLATE RTRIM,
    Modelo_Propio   VARCHAR(2) COLLATE RTRIM,
    PRIMARY KEY (Empresa, Fecha_Desde, Cartera, Nemotecnico, Moneda)
);
