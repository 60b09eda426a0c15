-- Market rate of mortgage letters by instrument, rating test (OPERACION against the rating's rank)
-- and years to maturity, per date and scenario.
CREATE TABLE YQ_FIN_TASA_DURATION (
    PROCESO       VARCHAR(30) COLLATE RTRIM NOT NULL,
    INSTRUMENTO   VARCHAR(10) COLLATE RTRIM NOT NULL,
    FECHA         DATE NOT NULL,
    CLASIFICACION VARCHAR(10) COLLATE RTRIM,
    OPERACION     VARCHAR(2) COLLATE RTRIM,
    ANOS_DESDE    NUMERIC,
    ANOS_HASTA    NUMERIC,
    TASA          NUMERIC
);
