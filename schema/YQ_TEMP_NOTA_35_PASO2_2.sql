-- Note 35: emptied per company by every run.
CREATE TABLE YQ_TEMP_NOTA_35_PASO2_2 (
    PID                      NUMERIC,
    FECHA_CIERRE             DATE,
    EMPRESA                  VARCHAR(10) COLLATE RTRIM,
    CARTERA                  VARCHAR(10) COLLATE RTRIM,
    TRANSACCION              VARCHAR(10) COLLATE RTRIM,
    FOLIO_INTERNO            VARCHAR(20) COLLATE RTRIM,
    ITEM_OMD                 NUMERIC,
    FECHA_OPERACION          DATE,
    EMISOR                   VARCHAR(10) COLLATE RTRIM,
    INSTRUMENTO              VARCHAR(10) COLLATE RTRIM,
    TIPO_INSTRUMENTO         VARCHAR(10) COLLATE RTRIM,
    NEMOTECNICO              VARCHAR(30) COLLATE RTRIM,
    SERIE                    VARCHAR(30) COLLATE RTRIM,
    DESCRIPCION              VARCHAR(10) COLLATE RTRIM,
    UTILIDAD                 NUMERIC,
    INTERESES                NUMERIC,
    CORR_MONETARIA           NUMERIC,
    AJUSTE_MERCADO           NUMERIC,
    DIVIDENDOS               NUMERIC,
    MOTIVO_INV               VARCHAR(10) COLLATE RTRIM,
    VALORIZACION             VARCHAR(10) COLLATE RTRIM
);
