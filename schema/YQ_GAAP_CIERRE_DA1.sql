-- GAAP closing, section 1 (second table of the pair): the rows of each closing, by company,
-- closing dates and conversion.
CREATE TABLE YQ_GAAP_DAPART1 (
    Empresa                VARCHAR(10) COLLATE RTRIM NOT NULL,
    Fecha_de_cierre        DATE NOT NULL,
    Fecha_cierre_anterior  DATE,
    Fecha_Inicio_anterior  DATE,
    Tipo_conversion        VARCHAR(20) COLLATE RTRIM,
    Moneda_conversion      VARCHAR(15) COLLATE RTRIM,
    Transaccion            VARCHAR(10) COLLATE RTRIM,
    Folio_Interno          VARCHAR(20) COLLATE RTRIM,
    Item_OMD               NUMERIC,
    Cartera                VARCHAR(10) COLLATE RTRIM,
    Emisor                 VARCHAR(10) COLLATE RTRIM,
    Instrumento            VARCHAR(10) COLLATE RTRIM,
    Serie                  VARCHAR(20) COLLATE RTRIM,
    Nemotecnico            VARCHAR(30) COLLATE RTRIM,
    TIPO_INSTRUMENTO       VARCHAR(2) COLLATE RTRIM,   -- 'RF' fixed income, 'RV' equity
    MOTIVO                 VARCHAR(10) COLLATE RTRIM,
    CUSTODIA_DESTINO       VARCHAR(10) COLLATE RTRIM,  -- custodian identity
    CONTRAPARTE            VARCHAR(10) COLLATE RTRIM,
    MONEDA_INSTRUM         VARCHAR(15) COLLATE RTRIM,
    MONEDA_OPERACION       VARCHAR(15) COLLATE RTRIM,
    Date_Acquired          DATE,
    FECHA_EMISION          DATE,
    FECHA_VENCIMIENTO      DATE,
    SETTLEMENT_DATE        DATE,
    DISPOSAL_DATE          DATE,
    Valor_Nominal          NUMERIC,
    Market_Value           NUMERIC,                    -- values in the closing's conversion currency
    BOOK_VALUE             NUMERIC,
    VALOR_EXPOSICION       NUMERIC,
    ACTUAL_COST_RESIDUAL   NUMERIC,
    TASA_EMISION           NUMERIC,
    TASA_COMPRA            NUMERIC,
    RATE_OF                NUMERIC,
    RATE_USED_VALUE        NUMERIC,
    DEVENG_DESDE_EL_VCTO_ACT NUMERIC,
    Operacion              VARCHAR(10) COLLATE RTRIM,  -- "VENTA" for the sales of the movements
    TRANSACCION_COMPRA     VARCHAR(10) COLLATE RTRIM,  -- the purchase a sale relates to
    FOLIO_INTERNO_COMPRA   VARCHAR(20) COLLATE RTRIM,
    ITEM_OMD_COMPRA        NUMERIC
);
