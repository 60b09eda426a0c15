-- External B11 amounts of a period (PERIODO = year * 100 + month) per instrument type and tranche,
-- in UF, added to the B11 work rows when the user's company carries the implication "CARGAEXT".
CREATE TABLE YQ_EXTERNA_B11 (
    PERIODO           NUMERIC NOT NULL,
    TIPO_INSTRUMENTO  VARCHAR(10) COLLATE RTRIM,
    TRAMO_1           NUMERIC,
    TRAMO_2           NUMERIC,
    TRAMO_3           NUMERIC,
    TRAMO_4           NUMERIC,
    TRAMO_5           NUMERIC,
    TRAMO_6           NUMERIC,
    TRAMO_7           NUMERIC,
    TRAMO_8           NUMERIC,
    TRAMO_9           NUMERIC,
    TRAMO_10          NUMERIC
);
