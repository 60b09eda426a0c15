-- Instrument (or transaction) groups of the limits, one row per group version.
CREATE TABLE YQ_SUP_251_RTPR (
    Codigo_RTPR   VARCHAR(10) COLLATE RTRIM NOT NULL,
    Descripcion   VARCHAR(250) COLLATE RTRIM,
    Descripcion2  VARCHAR(250) COLLATE RTRIM,
    Clasif_251    VARCHAR(10) COLLATE RTRIM,
    Nodo          NUMERIC,
    Nacion        VARCHAR(10) COLLATE RTRIM,
    Fecha_Desde   DATE NOT NULL,
    Fecha_Hasta   DATE,
    Tipo_Grupo    VARCHAR(10) COLLATE RTRIM,
    PRIMARY KEY (Codigo_RTPR, Fecha_Desde)
);
