-- The derivative contracts (swaps and forwards) of a closing date with their notional, term, factor
-- and fair value in the portfolio and the presentation currency; the column order is the one the
-- calculation inserts in.
CREATE TABLE YQ_RES_520_DERIVADOS_DET (
    EMPRESA                      VARCHAR(10) COLLATE RTRIM NOT NULL,
    FECHA_CIERRE                 DATE NOT NULL,
    CARTERA                      VARCHAR(10) COLLATE RTRIM,
    OMD                          VARCHAR(20) COLLATE RTRIM,
    MOTIVO                       VARCHAR(10) COLLATE RTRIM,
    BANCO                        VARCHAR(10) COLLATE RTRIM,
    DERIVADO                     VARCHAR(10) COLLATE RTRIM,
    MONEDA_ACTIVO                VARCHAR(15) COLLATE RTRIM,
    MONEDA_PASIVO                VARCHAR(15) COLLATE RTRIM,
    NOCIONAL_ACTIVO              NUMERIC,
    NOCIONAL_PASIVO              NUMERIC,
    NOCIONAL_PASIVO_MON_CARTERA  NUMERIC,
    NOCIONAL_PASIVO_MON_CONVER   NUMERIC,
    FECHA_VENCIMIENTO            DATE,
    ANOS360_AL_VCTO              NUMERIC,
    FACTOR_DE_CONVERSION         NUMERIC,
    NOMINAL_POR_FACTOR           NUMERIC,
    VALOR_RAZONABLE_MON_CARTERA  NUMERIC,
    TC_MON_CARTERA               NUMERIC,
    TC_MON_CONVER                NUMERIC,
    VALOR_RAZONABLE_MON_CONVER   NUMERIC,
    MONEDA_CARTERA               VARCHAR(15) COLLATE RTRIM,
    MONEDA_CONVERSION            VARCHAR(15) COLLATE RTRIM
);
CREATE INDEX YQ_RES_520_DERIVADOS_DET_K ON YQ_RES_520_DERIVADOS_DET (FECHA_CIERRE, EMPRESA);
