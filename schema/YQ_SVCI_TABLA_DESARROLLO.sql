-- The SVCI development tables: the coupons of each series held, reported once, at the first
-- closing date that selected the series.
CREATE TABLE YQ_SVCI_TABLA_DESARROLLO (
    Empresa            VARCHAR(10) COLLATE RTRIM,
    FECHA_PROCESO      DATE,
    EMISOR             VARCHAR(10) COLLATE RTRIM,
    RUT_DEL_EMISOR     VARCHAR(10) COLLATE RTRIM,
    INSTRUMENTO        VARCHAR(10) COLLATE RTRIM,
    SERIE              VARCHAR(20) COLLATE RTRIM,
    NEMOTECNICO        VARCHAR(30) COLLATE RTRIM,
    NEMOTECNICO_EQUIV  VARCHAR(60) COLLATE RTRIM,
    NRO_CUPON          INTEGER,
    FECHA_VCTO_CUPON   DATE,
    INTERES            NUMERIC,
    AMORTIZACION       NUMERIC,
    SALDO_INSOLUTO     NUMERIC
);
