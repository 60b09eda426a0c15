-- Positions behind the stored limit outcomes.
CREATE TABLE YQ_SUP_251_DET (
    Empresa           VARCHAR(10) COLLATE RTRIM NOT NULL,
    Cartera           VARCHAR(10) COLLATE RTRIM NOT NULL,
    Proceso           VARCHAR(10) COLLATE RTRIM NOT NULL,
    Fecha_Proceso     DATE NOT NULL,
    Codigo_Limite     VARCHAR(30) COLLATE RTRIM,
    Codigo_RtPr       VARCHAR(10) COLLATE RTRIM,
    Transaccion       VARCHAR(10) COLLATE RTRIM,
    Folio_Interno     VARCHAR(15) COLLATE RTRIM,
    Item_Omd          NUMERIC,
    Emisor            VARCHAR(10) COLLATE RTRIM,
    Instrumento       VARCHAR(10) COLLATE RTRIM,
    Serie             VARCHAR(30) COLLATE RTRIM,
    Nemotecnico       VARCHAR(30) COLLATE RTRIM,
    Moneda_Instrum    VARCHAR(15) COLLATE RTRIM,
    Valor_Nominal     NUMERIC,
    Saldo_Insoluto    NUMERIC,
    Monto_Inscrito    NUMERIC,
    Valor_Pte_MC_Cpa  NUMERIC,
    Clasif_Riesgo     VARCHAR(10) COLLATE RTRIM,
    Grupo_Emisor      VARCHAR(10) COLLATE RTRIM,
    Matriz            VARCHAR(10) COLLATE RTRIM,
    Series_Inscritas  VARCHAR(60) COLLATE RTRIM,
    Clasif_Limite     VARCHAR(10) COLLATE RTRIM,
    Tipo_Clasif       VARCHAR(10) COLLATE RTRIM,
    Grupo_Clasif      NUMERIC
);
CREATE INDEX YQ_SUP_251_DET_K ON YQ_SUP_251_DET (Empresa, Proceso, Fecha_Proceso, Cartera);
