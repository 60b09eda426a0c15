-- Operation headers: one row per (company, transaction, internal folio).
CREATE TABLE YQ_TRA_OMD (
    Empresa           VARCHAR(10) NOT NULL,
    Transaccion       VARCHAR(10) NOT NULL,
    Folio_Interno     VARCHAR(20) NOT NULL,
    Fecha_Operacion   DATE,
    Cartera           VARCHAR(10),
    Contraparte       VARCHAR(10),
    Moneda_Operacion  VARCHAR(15),
    Folio_Preimpreso  VARCHAR(20),
    Fecha_De_Pago     DATE,
    Fecha_Vcto_Pacto  DATE,
    Tipo_De_Pago      VARCHAR(10),
    PRIMARY KEY (Empresa, Transaccion, Folio_Interno)
);
