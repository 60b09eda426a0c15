-- The mutual's table 3: the fixed-income portfolio valued at a closing date, one row per purchase
-- item still held.
CREATE TABLE YQ_SUP_CUADRO_3 (
    Empresa             VARCHAR(10) COLLATE RTRIM NOT NULL,
    Transaccion         VARCHAR(10) COLLATE RTRIM NOT NULL,
    Cartera             VARCHAR(10) COLLATE RTRIM NOT NULL,
    Folio_interno       VARCHAR(15) COLLATE RTRIM NOT NULL,
    Item_OMD            NUMERIC NOT NULL,
    Nemotecnico         VARCHAR(10) COLLATE RTRIM,
    Fecha_Cierre        DATE NOT NULL,
    Fecha_Emision       DATE NOT NULL,
    Plazo               VARCHAR(1) COLLATE RTRIM,
    Numero_Unidades     NUMERIC,
    Tasa_Mercado_Mdo    NUMERIC,
    Valor_Invertido_UM  NUMERIC,
    Valor_Invertido_MC  NUMERIC,
    Valor_Par_UM        NUMERIC,
    Valor_Par_MC        NUMERIC,
    Valor_Contable_UM   NUMERIC,
    Valor_Contable_MC   NUMERIC,
    Valor_Mercado_UM    NUMERIC,
    Valor_Mercado_MC    NUMERIC,
    PRIMARY KEY (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_interno, Item_OMD)
);
