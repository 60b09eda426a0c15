-- External B10 flows of a period (PERIODO = year * 100 + month), already per 100 of nominal,
-- added to file B10 unchanged when the user's company carries the implication "CARGAEXT". The
-- coupon's maturity is the text's first eight characters, yyyymmdd.
CREATE TABLE YQ_EXTERNA_B10 (
    PERIODO           NUMERIC NOT NULL,
    RUT_DEL_EMISOR    NUMERIC,
    VERIFICADOR       VARCHAR(1) COLLATE RTRIM,
    NEMOTECNICO       VARCHAR(30) COLLATE RTRIM,
    NRO_CUPON         NUMERIC,
    FECHA_VCTO_CUPON  VARCHAR(20) COLLATE RTRIM,
    INTERES           NUMERIC,
    AMORTIZACION      NUMERIC,
    SALDO_INSOLUTO    NUMERIC
);
