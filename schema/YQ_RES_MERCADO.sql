-- Results of a market-valuation closing per position: the purchase present values and rate
-- stored for later valuations.
CREATE TABLE YQ_RES_MERCADO (
    Fecha_Cierre      DATE NOT NULL,
    Empresa           VARCHAR(10) NOT NULL,
    Cartera           VARCHAR(10) NOT NULL,
    Transaccion       VARCHAR(10) NOT NULL,
    Folio_Interno     VARCHAR(20) NOT NULL,
    Item_Omd          NUMERIC NOT NULL,
    Valor_Pte_UM_Cpa  NUMERIC,
    Valor_Pte_MC_Cpa  NUMERIC,
    Valor_Nominal     NUMERIC,
    Tasa_Compra       NUMERIC,
    Emisor            VARCHAR(10),
    Instrumento       VARCHAR(10),
    Serie             VARCHAR(20),
    Nemotecnico       VARCHAR(30),
    Moneda_Instrum    VARCHAR(15),
    Tasa_Mercado_Mdo  NUMERIC,
    Valor_Pte_MC_Mdo  NUMERIC,
    Comprometido      VARCHAR(1),
    PRIMARY KEY (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd)
);
