-- The fixed-income valuation of a closing split into its current part (up to a year) and its
-- non-current part, one row per position and closing date, at the purchase rate (CPA) and at
-- market (MDO). Kept by the shared database; this program only reads it.
CREATE TABLE YQ_RES_VALORIZA_CORRIENTE (
    FECHA_CIERRE               DATE NOT NULL,
    EMPRESA                    VARCHAR(10) COLLATE RTRIM NOT NULL,
    CARTERA                    VARCHAR(10) COLLATE RTRIM NOT NULL,
    TRANSACCION                VARCHAR(10) COLLATE RTRIM NOT NULL,
    FOLIO_INTERNO              VARCHAR(15) COLLATE RTRIM NOT NULL,
    ITEM_OMD                   NUMERIC NOT NULL,
    NEMOTECNICO                VARCHAR(30) COLLATE RTRIM,
    INSTRUMENTO                VARCHAR(10) COLLATE RTRIM,
    MONEDA                     VARCHAR(15) COLLATE RTRIM,
    TASA_CPA                   NUMERIC,
    TASA_MDO                   NUMERIC,
    PLAZO_AL_VCTO              NUMERIC,
    PLAZO_AL_VCTO_NOCORR       NUMERIC,
    CAPITAL_RESIDUAL_CORR      NUMERIC,
    CAPITAL_RESIDUAL_NOCORR    NUMERIC,
    INTERES_DEVENGADO_CORR     NUMERIC,
    INTERES_DEVENGADO_NOCORR   NUMERIC,
    VALOR_PTE_CPA_ACT_CORR     NUMERIC,
    VALOR_PTE_CPA_ACT_NOCORR   NUMERIC,
    VALOR_PTE_CPA_TOTAL        NUMERIC,
    VALOR_PTE_MDO_ACT_CORR     NUMERIC,
    VALOR_PTE_MDO_ACT_NOCORR   NUMERIC,
    PRIMARY KEY (FECHA_CIERRE, EMPRESA, CARTERA, TRANSACCION, FOLIO_INTERNO, ITEM_OMD)
);
