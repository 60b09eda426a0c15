-- The purchase rate of a position recalculated for each coupon, kept so later valuations reuse it.
CREATE TABLE YQ_TRA_OMD_TASA_REC (
    Empresa               VARCHAR(10) COLLATE RTRIM NOT NULL,
    Transaccion           VARCHAR(10) COLLATE RTRIM NOT NULL,
    Folio_interno         VARCHAR(20) COLLATE RTRIM NOT NULL,
    Item_Omd              NUMERIC NOT NULL,
    Nro_Cupon             INTEGER NOT NULL,
    Fecha_Cupon           DATE,
    Tasa_Cpa_Recalculada  NUMERIC,
    Tasa_Cupon            NUMERIC,
    Fecha_Hora_Registro   DATETIME,
    PRIMARY KEY (Empresa, Transaccion, Folio_interno, Item_Omd, Nro_Cupon)
);
