-- The mutual's table 2: the sales, maturities and coupons of a portfolio in a period, one row per
-- sale, maturity or coupon paid (an item pays several coupons: the movement date tells them apart).
CREATE TABLE YQ_SUP_CUADRO_2 (
    Empresa             VARCHAR(10) COLLATE RTRIM NOT NULL,
    Cartera             VARCHAR(10) COLLATE RTRIM NOT NULL,
    Transaccion         VARCHAR(10) COLLATE RTRIM NOT NULL,
    Folio_interno       VARCHAR(15) COLLATE RTRIM NOT NULL,
    Item_OMD            NUMERIC NOT NULL,
    Fecha_Inicial       DATE NOT NULL,
    Fecha_Final         DATE NOT NULL,
    Plazo               VARCHAR(1) COLLATE RTRIM,
    Rescate             VARCHAR(5) COLLATE RTRIM,
    Numero_Unidades     NUMERIC,
    Utilidad_Perdida    NUMERIC,
    Fecha_Vencimiento   DATE,
    Valor_Par_UM        NUMERIC,
    Valor_Par_MC        NUMERIC,
    Valor_Invertido_UM  NUMERIC,
    Valor_Invertido_MC  NUMERIC,
    Valor_Mercado_UM    NUMERIC,
    Valor_Mercado_MC    NUMERIC,
    Valor_Contable_UM   NUMERIC,
    Valor_Contable_MC   NUMERIC,
    Sorteo              VARCHAR(1) COLLATE RTRIM,
    Fecha_Movimiento    DATE NOT NULL,
    Nemotecnico         VARCHAR(30) COLLATE RTRIM,
    PRIMARY KEY (Empresa, Cartera, Transaccion, Folio_interno, Item_OMD, Fecha_Inicial, Fecha_Final,
                 Fecha_Movimiento)
);
