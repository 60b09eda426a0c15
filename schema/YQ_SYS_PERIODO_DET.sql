-- Reference months and days of the units published monthly or yearly (YQ_SYS_PERIODO): a value is
-- read at the latest reference day (yearly: month and day) before the date. Monthly units leave
-- the month 0.
CREATE TABLE YQ_SYS_PERIODO_DET (
    Tipo_Unidad     VARCHAR(10) COLLATE RTRIM NOT NULL,
    Unidad          VARCHAR(10) COLLATE RTRIM NOT NULL,
    Mes_Referencia  INTEGER NOT NULL DEFAULT 0,
    Dia_Referencia  INTEGER NOT NULL,
    PRIMARY KEY (Tipo_Unidad, Unidad, Mes_Referencia, Dia_Referencia)
);
