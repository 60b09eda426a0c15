-- The portfolios a limit of a limits process applies to.
CREATE TABLE YQ_SUP_251_LIM_CARTERA (
    Proceso        VARCHAR(10) COLLATE RTRIM NOT NULL,
    Codigo_Limite  VARCHAR(30) COLLATE RTRIM NOT NULL,
    Fecha_Desde    DATE NOT NULL,
    Cartera        VARCHAR(10) COLLATE RTRIM NOT NULL,
    PRIMARY KEY (Proceso, Codigo_Limite, Fecha_Desde, Cartera)
);
