-- Contribution of each operation item to a regulatory adequacy-test run and its adjusted rate.
CREATE TABLE YQ_SUP_TSA_APORTE (
    EMPRESA            VARCHAR(10) COLLATE RTRIM,
    CARTERA            VARCHAR(10) COLLATE RTRIM,
    ORIGEN             VARCHAR(20) COLLATE RTRIM,
    TRANSACCION        VARCHAR(10) COLLATE RTRIM,
    FOLIO_INTERNO      VARCHAR(20) COLLATE RTRIM,
    ITEM_OMD           NUMERIC,
    FECHA_PROCESO      DATETIME,
    APORTE             NUMERIC,
    VALOR_PRESENTE_TSA NUMERIC,
    TASA_AJUSTADA      NUMERIC
);
