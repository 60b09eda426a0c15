-- Forward contracts valued by curve: one row per contract (folio) of a company.
CREATE TABLE YQ_TRA_FWD_CURVA (
    Empresa          VARCHAR(10) NOT NULL,
    Transaccion      VARCHAR(10) NOT NULL,
    Folio_Interno    VARCHAR(20) NOT NULL,
    Cartera          VARCHAR(10),
    Fecha_Operacion  DATE,
    PRIMARY KEY (Empresa, Transaccion, Folio_Interno)
);
