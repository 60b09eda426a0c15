-- The versions of the credit-equivalent factors of contracts on foreign currencies.
CREATE TABLE YQ_SUP_520_MONEDAS (
    Proceso      VARCHAR(30) COLLATE RTRIM NOT NULL,
    Fecha_Desde  DATE NOT NULL,
    Fecha_Hasta  DATE,
    PRIMARY KEY (Proceso, Fecha_Desde)
);
