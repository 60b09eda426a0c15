-- The tickers one instrument group of a limit version is narrowed to.
CREATE TABLE YQ_SUP_251_LIM_NEMO (
    Proceso             VARCHAR(10) COLLATE RTRIM NOT NULL,
    Codigo_Limite       VARCHAR(30) COLLATE RTRIM NOT NULL,
    Fecha_Desde         DATE NOT NULL,
    Codigo_RTPR         VARCHAR(10) COLLATE RTRIM NOT NULL,
    Codigo_Nemotecnico  VARCHAR(30) COLLATE RTRIM NOT NULL,
    PRIMARY KEY (Proceso, Codigo_Limite, Fecha_Desde, Codigo_RTPR, Codigo_Nemotecnico)
);
