-- Analysis groups for matching: a group code with its description, validity, priority and
-- utilisation factor; one row per group and start date.
CREATE TABLE YQ_FIN_GRUPO_ANALISIS (
    Codigo_Grupo        VARCHAR(10) COLLATE RTRIM NOT NULL,
    Descripcion         VARCHAR(60) COLLATE RTRIM,
    Fecha_Desde         DATE NOT NULL,
    Fecha_Hasta         DATE,
    Prioridad           NUMERIC,
    Factor_Utilizacion  NUMERIC,
    PRIMARY KEY (Codigo_Grupo, Fecha_Desde)
);
