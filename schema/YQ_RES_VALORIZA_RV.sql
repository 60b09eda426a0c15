-- Equity valuation results of a closing: one row per committed or uncommitted position of a ticker
-- in a portfolio and transaction, valued at the closing date.
CREATE TABLE YQ_RES_VALORIZA_RV (
    Empresa           VARCHAR(10) COLLATE RTRIM NOT NULL,
    Cartera           VARCHAR(10) COLLATE RTRIM NOT NULL,
    Fecha_Cierre      DATE NOT NULL,
    Transaccion       VARCHAR(10) COLLATE RTRIM NOT NULL,
    Nemotecnico       VARCHAR(30) COLLATE RTRIM NOT NULL,
    Instrumento       VARCHAR(10) COLLATE RTRIM,
    Serie             VARCHAR(30) COLLATE RTRIM,
    Comprometido      VARCHAR(1) COLLATE RTRIM,
    Cantidad          NUMERIC,
    PRESENCIA_BUR     NUMERIC,
    Valor_Libro       NUMERIC,
    Valor_Super       NUMERIC,
    Valor_Mercado_MC  NUMERIC,
    Provision         NUMERIC,
    Total_Final       NUMERIC,
    Precio_prom_cpa   NUMERIC,
    COSTO_CORREGIDO   NUMERIC,
    Precio_Mdo        NUMERIC,
    Moneda_Precio_Mdo VARCHAR(10) COLLATE RTRIM,  -- currency of the market price
    Valor_Mercado     NUMERIC,                    -- market value in that currency
    CLASIF_RIESGO     VARCHAR(15) COLLATE RTRIM,  -- risk rating of the holding
    Folio_Interno     VARCHAR(20) COLLATE RTRIM,  -- the operation behind the holding, when known
    Item_Omd          NUMERIC,
    Dif_Tipo_Cambio   NUMERIC,                    -- exchange difference of the holding
    Corr_Mon          NUMERIC,                    -- monetary correction
    Dif_Precio        NUMERIC,                    -- price difference
    Precio            NUMERIC,                    -- price of the valuation
    PRIMARY KEY (Empresa, Cartera, Fecha_Cierre, Transaccion, Nemotecnico)
);
CREATE INDEX YQ_RES_VALORIZA_RV_NEMO ON YQ_RES_VALORIZA_RV (Empresa, Cartera, Fecha_Cierre, Nemotecnico);
