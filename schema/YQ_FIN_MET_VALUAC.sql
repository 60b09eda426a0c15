-- Valuation-method rules: which method values a position, by process, transaction, portfolio,
-- country, series, instrument, issuer, investment motive and instrument currency, each empty
-- (NULL or '') for "any", valid from Fecha_Desde to Fecha_Hasta (NULL: open). The last two
-- columns say how to rebuild the coupon table for the methods that need it.
CREATE TABLE YQ_FIN_MET_VALUAC (
    Proceso                   VARCHAR(10),
    Transaccion               VARCHAR(10),
    Cartera                   VARCHAR(10),
    Pais                      VARCHAR(10),
    Serie                     VARCHAR(20),
    Instrumento               VARCHAR(10),
    Emisor                    VARCHAR(10),
    Motivo                    VARCHAR(10),
    Moneda_Instrum            VARCHAR(15),
    Fecha_Desde               DATE NOT NULL,
    Fecha_Hasta               DATE,
    TIPO_VALUAC               VARCHAR(10),
    FORMULA_PTE               VARCHAR(10),
    BASE_PRECIO               NUMERIC,
    MON_IND                   VARCHAR(15),
    ORIGEN                    VARCHAR(10),
    TASA_BASE_TABDESARR       VARCHAR(10),
    CODIGO_FORMULA_TABDESARR  VARCHAR(10)
);
