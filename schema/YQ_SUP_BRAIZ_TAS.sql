-- Appraisals of a property period, each in force from Fecha_Desde.
CREATE TABLE YQ_SUP_BRAIZ_TAS (
    Cartera             VARCHAR(10) COLLATE RTRIM NOT NULL,
    Rol                 VARCHAR(30) COLLATE RTRIM NOT NULL,
    Fecha_Desde_Master  DATE NOT NULL,
    Fecha_Desde         DATE NOT NULL,
    Fecha_Hasta         DATE,
    Tasacion_1          NUMERIC,
    Tasacion_2          NUMERIC,
    Nombre_Tasador_1    VARCHAR(60) COLLATE RTRIM,
    Nombre_Tasador_2    VARCHAR(60) COLLATE RTRIM,
    Fecha_Tasacion_1    DATE,
    Fecha_Tasacion_2    DATE,
    PRIMARY KEY (Cartera, Rol, Fecha_Desde_Master, Fecha_Desde)
);
