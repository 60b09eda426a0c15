-- Valuation-method rules: which method values a position, by process, transaction, portfolio,
-- country, series, instrument, issuer, investment motive and instrument currency, each empty
-- (NULL or '') for "any", valid from Fecha_Desde to Fecha_Hasta (NULL: open). The last two
-- columns say how to rebuild the coupon table for the methods that need it.
CREATE TABLE YQ_FIN_MET_VALUAC (
    Proceso                   VARCHAR(10) COLLATE RTRIM,
    Transaccion               VARCHAR(10) COLLATE RTRIM,
    Cartera                   VARCHAR(10) COLLATE RTRIM,
    Pais                      VARCHAR(10) COLLATE RTRIM,
    Serie                     VARCHAR(20) COLLATE RTRIM,
    Instrumento               VARCHAR(10) COLLATE RTRIM,
    Emisor                    VARCHAR(10) COLLATE RTRIM,
    Motivo                    VARCHAR(10) COLLATE RTRIM,
    Moneda_Instrum            VARCHAR(15) COLLATE RTRIM,
    Fecha_Desde               DATE NOT NULL,
    Fecha_Hasta               DATE,
    TIPO_VALUAC               VARCHAR(10) COLLATE RTRIM,
    FORMULA_PTE               VARCHAR(10) COLLATE RTRIM,
    BASE_PRECIO               NUMERIC,
    MON_IND                   VARCHAR(15) COLLATE RTRIM,
    ORIGEN                    VARCHAR(10) COLLATE RTRIM,
    TASA_BASE_TABDESARR       VARCHAR(10) COLLATE RTRIM,
    CODIGO_FORMULA_TABDESARR  VARCHAR(10) COLLATE RTRIM
);
