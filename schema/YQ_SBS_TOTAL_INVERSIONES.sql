-- Investments of a closing as prepared for the SBS supervisor (norm 11052), computed against a
-- previous closing and the start of the previous period under a conversion type. Filled outside.
CREATE TABLE YQ_SBS_TOTAL_INVERSIONES (
    EMPRESA                    VARCHAR(10) COLLATE RTRIM NOT NULL,
    CARTERA                    VARCHAR(10) COLLATE RTRIM NOT NULL,
    FECHA_DE_CIERRE            DATE NOT NULL,
    FECHA_CIERRE_ANTERIOR      DATE,
    FECHA_INICIO_ANTERIOR      DATE,
    TIPO_CONVERSION            VARCHAR(20) COLLATE RTRIM,
    MONEDA_CONVERSION          VARCHAR(15) COLLATE RTRIM,
    MONEDA_CONVERSION_INFORME  VARCHAR(15) COLLATE RTRIM,
    TRANSACCION                VARCHAR(10) COLLATE RTRIM,
    FOLIO_INTERNO              VARCHAR(20) COLLATE RTRIM,
    ITEM_OMD                   NUMERIC,
    EMISOR                     VARCHAR(10) COLLATE RTRIM,
    INSTRUMENTO                VARCHAR(10) COLLATE RTRIM,
    NEMOTECNICO                VARCHAR(30) COLLATE RTRIM,
    MONEDA_INSTRUM             VARCHAR(15) COLLATE RTRIM,
    VALOR_NOMINAL              NUMERIC,
    VALOR_FINAL                NUMERIC,
    VALOR_COMPRA               NUMERIC,
    VALOR_MERCADO              NUMERIC,
    CLASIF_RIESGO              VARCHAR(15) COLLATE RTRIM,
    PRESENCIA_BURSATIL         NUMERIC,
    PAIS                       VARCHAR(10) COLLATE RTRIM
);
