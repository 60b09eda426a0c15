-- Development stage of a property period, each in force from Fecha_Desde until Fecha_Hasta (open when empty).
CREATE TABLE YQ_SUP_BRAIZ_DAVANCE (
    Empresa             VARCHAR(10) COLLATE RTRIM NOT NULL,
    Cartera             VARCHAR(10) COLLATE RTRIM NOT NULL,
    Rol                 VARCHAR(30) COLLATE RTRIM NOT NULL,
    Fecha_Desde_Master  DATE NOT NULL,
    Comuna              VARCHAR(10) COLLATE RTRIM,
    Fecha_Desde         DATE NOT NULL,
    Fecha_Hasta         DATE,
    Desarrollo_Avance   VARCHAR(5) COLLATE RTRIM,
    PRIMARY KEY (Empresa, Cartera, Rol, Fecha_Desde_Master, Fecha_Desde)
);
