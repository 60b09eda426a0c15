-- The supervisor's valuation type per process and company, narrowed by any mix of the optional
-- columns (empty = any), in force from Fecha_Desde to Fecha_Hasta (null = open).
CREATE TABLE YQ_SUP_VALUAC (
    Proceso       VARCHAR(10) COLLATE RTRIM NOT NULL,
    Empresa       VARCHAR(10) COLLATE RTRIM NOT NULL,
    Cartera       VARCHAR(10) COLLATE RTRIM,
    Pais          VARCHAR(10) COLLATE RTRIM,
    Emisor        VARCHAR(10) COLLATE RTRIM,
    Instrumento   VARCHAR(10) COLLATE RTRIM,
    Serie         VARCHAR(30) COLLATE RTRIM,
    Motivo        VARCHAR(10) COLLATE RTRIM,
    Valorizacion  VARCHAR(10) COLLATE RTRIM NOT NULL,
    Fecha_Desde   DATE NOT NULL,
    Fecha_Hasta   DATE
);
