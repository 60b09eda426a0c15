-- Forward contracts valued by curve: one row per contract (folio) of a company.
CREATE TABLE YQ_TRA_FWD_CURVA (
    Empresa          VARCHAR(10) COLLATE RTRIM NOT NULL,
    Transaccion      VARCHAR(10) COLLATE RTRIM NOT NULL,
    Folio_Interno    VARCHAR(20) COLLATE RTRIM NOT NULL,
    Cartera          VARCHAR(10) COLLATE RTRIM,
    Fecha_Operacion  DATE,
    Contraparte      VARCHAR(10) COLLATE RTRIM,
    Moneda_Compensacion VARCHAR(15) COLLATE RTRIM,
    Moneda_Origen       VARCHAR(15) COLLATE RTRIM,
    Moneda_Conversion   VARCHAR(15) COLLATE RTRIM,
    Monto_Ope_UM        NUMERIC,
    Monto_Ope_UM_Indice NUMERIC,
    Fecha_Vcto          DATE,
    Codigo_Curva        VARCHAR(15) COLLATE RTRIM,
    Fecha_de_Pago       DATE,
    Monto_Ope_MC        NUMERIC,
    Tipo_Cambio_FWD     NUMERIC,
    Monto_Ope_MC_Indice NUMERIC,
    Tipo_Cambio_FWD_Indice NUMERIC,
    Observacion         VARCHAR(100) COLLATE RTRIM,
    PRIMARY KEY (Empresa, Transaccion, Folio_Interno)
);
