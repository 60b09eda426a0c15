-- Values of a real-estate register entry at each date it was valued.
CREATE TABLE YQ_SUP_BRAIZ_DAT (
    Cartera         VARCHAR(10) COLLATE RTRIM NOT NULL,
    Rol             VARCHAR(30) COLLATE RTRIM NOT NULL,
    Fecha_Desde     DATE NOT NULL,
    Fecha_Vigencia  DATE NOT NULL,
    Valor_Contable  NUMERIC,
    PRIMARY KEY (Cartera, Rol, Fecha_Desde, Fecha_Vigencia)
);
