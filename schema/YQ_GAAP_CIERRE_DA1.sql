-- GAAP closing, section 1 (second table of the pair): the rows of each closing, by company,
-- closing dates and conversion.
CREATE TABLE YQ_GAAP_DAPART1 (
    Empresa                VARCHAR(10) COLLATE RTRIM NOT NULL,
    Fecha_de_cierre        DATE NOT NULL,
    Fecha_cierre_anterior  DATE,
    Fecha_Inicio_anterior  DATE,
    Tipo_conversion        VARCHAR(20) COLLATE RTRIM,
    Moneda_conversion      VARCHAR(15) COLLATE RTRIM
);
