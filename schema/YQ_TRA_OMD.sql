-- Operation headers: one row per (company, transaction, internal folio).
CREATE TABLE YQ_TRA_OMD (
    Empresa           VARCHAR(10) COLLATE RTRIM NOT NULL,
    Transaccion       VARCHAR(10) COLLATE RTRIM NOT NULL,
    Folio_Interno     VARCHAR(20) COLLATE RTRIM NOT NULL,
    Fecha_Operacion   DATE,
    Cartera           VARCHAR(10) COLLATE RTRIM,
    Contraparte       VARCHAR(10) COLLATE RTRIM,
    Moneda_Operacion  VARCHAR(15) COLLATE RTRIM,
    Folio_Preimpreso  VARCHAR(20) COLLATE RTRIM,
    Fecha_De_Pago     DATE,
    Fecha_Vcto_Pacto  DATE,
    Tipo_De_Pago      VARCHAR(10) COLLATE RTRIM,
    Valor_Invertido_UM  NUMERIC,
    Valor_Invertido_MC  NUMERIC,
    Codigo_Bolsa      VARCHAR(10) COLLATE RTRIM,
    Tasa_Pacto        NUMERIC,
    Tasa_Base_Pacto   VARCHAR(12) COLLATE RTRIM,
    Custodia_Destino  VARCHAR(10) COLLATE RTRIM,  -- custodian identity of the operation
    Motivo            VARCHAR(10) COLLATE RTRIM,  -- motive of a sale ("SORTEOS": a drawing)
    Tipo_Documento    VARCHAR(20) COLLATE RTRIM,  -- the document (contract) of the operation
    Moneda_Pacto      VARCHAR(15) COLLATE RTRIM,  -- a swap's agreed currency
    Fecha_Hora        DATETIME,  -- when the operation was made, orders operations of one day
    PRIMARY KEY (Empresa, Transaccion, Folio_Interno)
);
