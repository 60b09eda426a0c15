-- Total investments of annex 1 of the SBS norm 1041 for a closing, computed against a previous
-- closing and the start of the previous period; INGRESO 'A' rows are computed, 'M' typed by hand.
CREATE TABLE YQ_SBS_1041_ANX1_INVERTOTAL (
    EMPRESA                    VARCHAR(10) COLLATE RTRIM NOT NULL,
    CARTERA                    VARCHAR(10) COLLATE RTRIM NOT NULL,
    FECHA_DE_CIERRE            DATE NOT NULL,
    FECHA_CIERRE_ANTERIOR      DATE,
    FECHA_INICIO_ANTERIOR      DATE,
    TIPO_CONVERSION            VARCHAR(20) COLLATE RTRIM,
    MONEDA_CONVERSION          VARCHAR(15) COLLATE RTRIM,
    MONEDA_CONVERSION_INFORME  VARCHAR(15) COLLATE RTRIM,
    INGRESO                    VARCHAR(1) COLLATE RTRIM,
    TRANSACCION                VARCHAR(10) COLLATE RTRIM,
    FOLIO_INTERNO              VARCHAR(20) COLLATE RTRIM,
    ITEM_OMD                   NUMERIC,
    EMISOR                     VARCHAR(10) COLLATE RTRIM,
    INSTRUMENTO                VARCHAR(10) COLLATE RTRIM,
    SERIE                      VARCHAR(30) COLLATE RTRIM,
    NEMOTECNICO                VARCHAR(30) COLLATE RTRIM,
    MONEDA_INSTRUM             VARCHAR(15) COLLATE RTRIM,
    PAIS                       VARCHAR(10) COLLATE RTRIM,
    VALOR_NOMINAL              NUMERIC,
    INVERSION_TOTAL            NUMERIC,
    BOOK_VALUE                 NUMERIC,
    MARKET_VALUE               NUMERIC,
    CLASIFICACION_RIESGO       VARCHAR(15) COLLATE RTRIM,
    MOTIVO_INV                 VARCHAR(10) COLLATE RTRIM
);
