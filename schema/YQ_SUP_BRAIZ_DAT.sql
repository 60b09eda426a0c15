-- Book figures of a property period at each date they are in force for.
CREATE TABLE YQ_SUP_BRAIZ_DAT (
    Cartera               VARCHAR(10) COLLATE RTRIM NOT NULL,
    Rol                   VARCHAR(30) COLLATE RTRIM NOT NULL,
    Fecha_Vigencia        DATE NOT NULL,
    Costo_Actualizado     NUMERIC,
    Depreciacion_Acumu    NUMERIC,
    Valor_Contable        NUMERIC,
    Provision             NUMERIC,
    Valor_Final           NUMERIC,
    Copropietaria         NUMERIC,
    Prohibicion_Gravamen  VARCHAR(10) COLLATE RTRIM,
    Fecha_Desde           DATE NOT NULL,
    Iva_Credito           NUMERIC,
    PRIMARY KEY (Cartera, Rol, Fecha_Desde, Fecha_Vigencia)
);
