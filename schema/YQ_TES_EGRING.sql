-- Treasury movements: the operations' scheduled instalments ('VCTO') and other income and expense,
-- each tied to its operation item by the *_Omd columns. Fecha_Pago stays empty while unpaid.
CREATE TABLE YQ_TES_EGRING (
    Empresa              VARCHAR(10) COLLATE RTRIM NOT NULL,
    Transaccion          VARCHAR(10) COLLATE RTRIM NOT NULL,
    Folio_Interno        VARCHAR(20) COLLATE RTRIM,
    Cartera              VARCHAR(10) COLLATE RTRIM,
    Nemotecnico          VARCHAR(30) COLLATE RTRIM,
    Transaccion_Omd      VARCHAR(10) COLLATE RTRIM,
    Folio_Interno_Omd    VARCHAR(20) COLLATE RTRIM,
    Item_Omd             NUMERIC,
    Fecha_Mov            DATE,
    Fecha_Pago           DATE,
    Tipo_Movimiento      VARCHAR(10) COLLATE RTRIM,
    Monto_UM_Movimiento  NUMERIC,
    Monto_UM_Pagado      NUMERIC,
    Monto_MC_Movimiento  NUMERIC,
    Monto_MC_Pagado      NUMERIC,
    Amortizacion_UM      NUMERIC,
    Intereses_UM         NUMERIC,
    Codigo_Banco         VARCHAR(10) COLLATE RTRIM,
    Cuenta_Banco         VARCHAR(20) COLLATE RTRIM
);
-- An operation item's movements: the instalments still to collect of each matured item are looked up
-- by it, never by reading every movement.
CREATE INDEX YQ_TES_EGRING_OMD ON YQ_TES_EGRING (Empresa, Folio_Interno_Omd, Item_Omd, Transaccion_Omd);
