-- Results of a market-valuation closing per position: the purchase present values and rate
-- stored for later valuations.
CREATE TABLE YQ_RES_MERCADO (
    Fecha_Cierre      DATE NOT NULL,
    Empresa           VARCHAR(10) COLLATE RTRIM NOT NULL,
    Cartera           VARCHAR(10) COLLATE RTRIM NOT NULL,
    Transaccion       VARCHAR(10) COLLATE RTRIM NOT NULL,
    Folio_Interno     VARCHAR(20) COLLATE RTRIM NOT NULL,
    Item_Omd          NUMERIC NOT NULL,
    Valor_Pte_UM_Cpa  NUMERIC,
    Valor_Pte_MC_Cpa  NUMERIC,
    Valor_Nominal     NUMERIC,
    Tasa_Compra       NUMERIC,
    Emisor            VARCHAR(10) COLLATE RTRIM,
    Instrumento       VARCHAR(10) COLLATE RTRIM,
    Serie             VARCHAR(20) COLLATE RTRIM,
    Nemotecnico       VARCHAR(30) COLLATE RTRIM,
    Moneda_Instrum    VARCHAR(15) COLLATE RTRIM,
    Tasa_Mercado_Mdo  NUMERIC,
    Valor_Pte_MC_Mdo  NUMERIC,
    Comprometido      VARCHAR(1) COLLATE RTRIM,
    Valor_Par_MC      NUMERIC,
    PRIMARY KEY (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd)
);
