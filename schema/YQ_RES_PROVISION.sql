-- Unpaid dividends, provisions and loan figures of a position at a closing date.
CREATE TABLE YQ_RES_PROVISION (
    Fecha_Cierre             DATE NOT NULL,
    Empresa                  VARCHAR(10) COLLATE RTRIM NOT NULL,
    Cartera                  VARCHAR(10) COLLATE RTRIM NOT NULL,
    Transaccion              VARCHAR(10) COLLATE RTRIM NOT NULL,
    Folio_Interno            VARCHAR(20) COLLATE RTRIM NOT NULL,
    Item_Omd                 NUMERIC NOT NULL,
    DIVIDENDO_IMPAGO_UM      NUMERIC,
    DIVIDENDO_IMPAGO_MC      NUMERIC,
    PROVISION_UM             NUMERIC,
    PROVISION_MC             NUMERIC,
    VALOR_TASACION_UM        NUMERIC,
    NRO_DIVIDENDOS_IMP       NUMERIC,
    FECHA_RETASACION         DATE,
    FECHA_PRIMER_DIV         DATE,
    SALDO_INSOLUTO           NUMERIC,
    RELACION_DEUDA_GARANTIA  NUMERIC,
    MOROSIDAD_DIAS           NUMERIC,
    DEUDA_VIGENTE            NUMERIC,
    PORCENTAJE_PREPAGO       NUMERIC,
    PRIMARY KEY (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd)
);
