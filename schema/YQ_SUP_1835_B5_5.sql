-- B5 work table of record type 5: one row per foreign subsidiary of a (company, portfolio, closing
-- date). Its rows are kept by hand only; amounts in thousands of pesos.
CREATE TABLE YQ_SUP_1835_B5_5 (
    EMPRESA                     VARCHAR(10) COLLATE RTRIM NOT NULL,
    CARTERA                     VARCHAR(10) COLLATE RTRIM NOT NULL,
    FECHA_PROCESO               DATE NOT NULL,
    TIPO_INSTRUMENTO            VARCHAR(10) COLLATE RTRIM,
    PAIS                        VARCHAR(10) COLLATE RTRIM,
    PAIS_EQUIV                  VARCHAR(10) COLLATE RTRIM,
    FILIAL                      VARCHAR(10) COLLATE RTRIM,
    NOMBRE_FILIAL               VARCHAR(30) COLLATE RTRIM,
    FECHA_COMPRA                DATE,
    PARTICIPACION               NUMERIC,
    FECHA_ESTADOS               DATE,
    VALOR_MERCADO               NUMERIC,
    VALOR_INVERSION             NUMERIC,
    VALOR_FINAL                 NUMERIC,
    TSA                         VARCHAR(2) COLLATE RTRIM,
    PATRIMONIO_FILIAL           NUMERIC,
    RESULTADO_FILIAL            NUMERIC,
    CLASIF_RIESGO_PAIS          VARCHAR(4) COLLATE RTRIM,
    REGULADOR                   VARCHAR(40) COLLATE RTRIM
);
