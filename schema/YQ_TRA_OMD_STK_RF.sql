-- The fixed-income stock at a date: each live position with its nominal and its present values in
-- the conversion currency at the purchase and the market rate.
CREATE TABLE YQ_TRA_OMD_STK_RF (
    Fecha_Stock            DATE NOT NULL,
    Empresa                VARCHAR(10) COLLATE RTRIM NOT NULL,
    Cartera                VARCHAR(10) COLLATE RTRIM NOT NULL,
    Transaccion            VARCHAR(10) COLLATE RTRIM NOT NULL,
    Folio_Interno          VARCHAR(20) COLLATE RTRIM NOT NULL,
    Item_Omd               NUMERIC NOT NULL,
    Instrumento            VARCHAR(10) COLLATE RTRIM,
    Moneda_Instrum         VARCHAR(15) COLLATE RTRIM,
    Fecha_Vencimiento      DATE,
    Valor_Nominal_Calculo  NUMERIC,
    Valor_Pte_MC_Cpa       NUMERIC,
    Valor_Pte_MC_Mdo       NUMERIC,
    Fecha_Operacion        DATE,
    Valorizacion_Mixta     NUMERIC,
    PRIMARY KEY (Fecha_Stock, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd)
);
