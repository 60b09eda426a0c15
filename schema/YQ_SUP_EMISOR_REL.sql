-- Issuers related to a company, valid from Fecha_Desde to Fecha_Hasta (NULL: open end).
CREATE TABLE YQ_SUP_EMISOR_REL (
    Empresa      VARCHAR(10) COLLATE RTRIM NOT NULL,
    Emisor       VARCHAR(10) COLLATE RTRIM NOT NULL,
    Fecha_Desde  DATE NOT NULL,
    Fecha_Hasta  DATE,
    PRIMARY KEY (Empresa, Emisor, Fecha_Desde)
);
