-- Ledger of the valued positions by closing date: per operation item, the units, the amount
-- invested and the monetary correction in the portfolio's currency.
CREATE TABLE YQ_RES_MAYOR (
    Fecha_Cierre        DATE NOT NULL,
    Empresa             VARCHAR(10) COLLATE RTRIM NOT NULL,
    Cartera             VARCHAR(10) COLLATE RTRIM NOT NULL,
    Transaccion         VARCHAR(10) COLLATE RTRIM NOT NULL,
    Folio_Interno       VARCHAR(20) COLLATE RTRIM NOT NULL,
    Item_Omd            NUMERIC NOT NULL,
    Valor_Nominal       NUMERIC,
    Valor_Invertido_MC  NUMERIC,
    Corr_Monetaria      NUMERIC,
    PRIMARY KEY (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd)
);
