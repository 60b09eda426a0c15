-- Risk-rating codes with their rank (Nro_Riesgo: 1 is the best rating).
CREATE TABLE YQ_FIN_NRO_RIESGOS (
    Codigo        VARCHAR(10) COLLATE RTRIM NOT NULL,
    Nro_Riesgo    NUMERIC,
    Factor        NUMERIC,
    Valor_Riesgo  NUMERIC,
    Tipo_Plazo    VARCHAR(10) COLLATE RTRIM,
    Nivel_Equiv   VARCHAR(10) COLLATE RTRIM,
    Tipo_Clasif   VARCHAR(10) COLLATE RTRIM,
    PRIMARY KEY (Codigo)
);
