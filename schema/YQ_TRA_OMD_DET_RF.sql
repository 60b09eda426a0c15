-- Fixed-income items of an operation. Each item sits in one portfolio; a re-allocation moves
-- (part of) an item into a new item of the same operation, traced in YQ_TRA_OMD_TRAZA, and every
-- item keeps the amounts it was created with. The *_Rel columns point at the position a sale or a
-- repo refers to.
CREATE TABLE YQ_TRA_OMD_DET_RF (
    Empresa             VARCHAR(10) COLLATE RTRIM NOT NULL,
    Transaccion         VARCHAR(10) COLLATE RTRIM NOT NULL,
    Folio_Interno       VARCHAR(20) COLLATE RTRIM NOT NULL,
    Item_Omd            NUMERIC NOT NULL,
    Cartera             VARCHAR(10) COLLATE RTRIM,
    Nemotecnico         VARCHAR(20) COLLATE RTRIM,
    Tipo_Instrum        VARCHAR(1) COLLATE RTRIM,
    Emisor              VARCHAR(10) COLLATE RTRIM,
    Instrumento         VARCHAR(10) COLLATE RTRIM,
    Serie               VARCHAR(20) COLLATE RTRIM,
    Moneda_Instrum      VARCHAR(15) COLLATE RTRIM,
    Fecha_Emision       DATE,
    Fecha_Vencimiento   DATE,
    Valor_Nominal       NUMERIC,
    Tasa_Mercado        NUMERIC,
    Tasa_Emision        NUMERIC,
    Tipo_Nominales      VARCHAR(10) COLLATE RTRIM,
    Porcen_Valor_PAR    NUMERIC,
    Precio_Sucio        NUMERIC,
    Tasa_Estimada       NUMERIC,
    Valor_Invertido_MC  NUMERIC,
    Valor_Invertido_UM  NUMERIC,
    Tasa_Base_Pacto     VARCHAR(10) COLLATE RTRIM,
    Tasa_Pacto          NUMERIC,
    Moneda_Pacto        VARCHAR(15) COLLATE RTRIM,
    Valor_Pactado_UM    NUMERIC,
    Valor_Pactado_MC    NUMERIC,
    Fecha_Vcto_Pacto    DATE,
    Custodia_Dest       VARCHAR(10) COLLATE RTRIM,
    Tasa_Financiera     NUMERIC,
    Empresa_Rel         VARCHAR(10) COLLATE RTRIM,
    Transaccion_Rel     VARCHAR(10) COLLATE RTRIM,
    Folio_Interno_Rel   VARCHAR(20) COLLATE RTRIM,
    Item_Omd_Rel        NUMERIC,
    Tasa_Mercado_Rel    NUMERIC,  -- a sale's rate of the position it sells
    Tipo_Cambio         NUMERIC,  -- an equity item's unit price
    Valor_Pte_Cpa_MC    NUMERIC,  -- present value at the purchase rate, local currency
    PRIMARY KEY (Empresa, Transaccion, Folio_Interno, Item_Omd)
);
-- The operations of a ticker (custody of an equity position).
CREATE INDEX YQ_TRA_OMD_DET_RF_NEMO ON YQ_TRA_OMD_DET_RF (Empresa, Nemotecnico);
CREATE INDEX YQ_TRA_OMD_DET_RF_REL ON YQ_TRA_OMD_DET_RF (Folio_Interno_Rel, Item_Omd_Rel);
-- A portfolio's items of one kind matured by a date (the recognition bonds still to collect), found
-- without reading every item the company ever bought.
CREATE INDEX YQ_TRA_OMD_DET_RF_VCTO ON YQ_TRA_OMD_DET_RF (Empresa, Tipo_Instrum, Cartera, Fecha_Vencimiento);
