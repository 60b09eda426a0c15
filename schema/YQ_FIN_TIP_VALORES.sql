-- The type of securities of a company's transaction, valid from Fecha_Desde to before Fecha_Hasta
-- (open when null).
CREATE TABLE YQ_FIN_TIP_VALORES (
    Empresa      VARCHAR(10) COLLATE RTRIM NOT NULL,
    Transaccion  VARCHAR(10) COLLATE RTRIM NOT NULL,
    Fecha_Desde  DATE NOT NULL,
    Fecha_Hasta  DATE,
    Tipo_Valor   VARCHAR(10) COLLATE RTRIM,
    PRIMARY KEY (Empresa, Transaccion, Fecha_Desde)
);
