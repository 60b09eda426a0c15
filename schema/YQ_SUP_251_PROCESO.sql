-- Stored limits runs of a closing date, with the previous closing they were converted against.
CREATE TABLE YQ_SUP_251_PROCESO (
    Empresa                    VARCHAR(10) COLLATE RTRIM NOT NULL,
    Grupo_Cartera              VARCHAR(30) COLLATE RTRIM NOT NULL,
    Proceso                    VARCHAR(10) COLLATE RTRIM NOT NULL,
    Fecha_de_Cierre            DATETIME NOT NULL,
    Fecha_cierre_anterior      DATETIME,
    Fecha_Inicio_anterior      DATETIME,
    Tipo_conversion            VARCHAR(30) COLLATE RTRIM,
    Moneda_conversion          VARCHAR(15) COLLATE RTRIM,
    Moneda_Conversion_Informe  VARCHAR(15) COLLATE RTRIM
);
CREATE INDEX YQ_SUP_251_PROCESO_K ON YQ_SUP_251_PROCESO (Empresa, Grupo_Cartera, Proceso, Fecha_de_Cierre);
