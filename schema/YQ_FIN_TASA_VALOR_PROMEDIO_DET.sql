-- Average granting rate of credits by instrument, term in years and outstanding balance, per date.
CREATE TABLE YQ_FIN_TASA_VALOR_PROMEDIO_DET (
    PROCESO     VARCHAR(30) COLLATE RTRIM NOT NULL,
    INSTRUMENTO VARCHAR(10) COLLATE RTRIM NOT NULL,
    FECHA       DATE NOT NULL,
    ANOS_DESDE  NUMERIC,
    ANOS_HASTA  NUMERIC,
    VALOR_DESDE NUMERIC,
    VALOR_HASTA NUMERIC,
    TASA        NUMERIC
);
