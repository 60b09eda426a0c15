-- Term ranges (years at origination) of a version of the average granting rates, by instrument,
-- date and process or scenario code; their rates by amount are in YQ_FIN_TASA_VALOR_PROMEDIO_DET.
CREATE TABLE YQ_FIN_TASA_VALOR_PROMEDIO (
    INSTRUMENTO  VARCHAR(10) COLLATE RTRIM NOT NULL,
    FECHA        DATE NOT NULL,
    ANOS_DESDE   NUMERIC,
    ANOS_HASTA   NUMERIC,
    PROCESO      VARCHAR(10) COLLATE RTRIM NOT NULL
);
