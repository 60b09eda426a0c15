-- Note 13.1: operation items whose equity rows are kept out of the labelled positions.
CREATE TABLE YQ_TMP_NOTA13_PASO2_2 (
    FOLIO_INTERNO            VARCHAR(20) COLLATE RTRIM,
    ITEM_OMD                 NUMERIC,
    TRANSACCION              VARCHAR(10) COLLATE RTRIM,
    EMPRESA                  VARCHAR(10) COLLATE RTRIM,
    FECHA_CIERRE             DATE
);
