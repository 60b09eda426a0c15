-- The form in which a rate's values are expressed; Tasa_Equiv chains to the next, longer rate.
CREATE TABLE YQ_FIN_TASA_CONVER (
    Cod_Tasa_Base    VARCHAR(15) COLLATE RTRIM NOT NULL,
    Tipo             VARCHAR(10) COLLATE RTRIM,
    Periodo_Pago     NUMERIC,
    Anualidad        VARCHAR(1) COLLATE RTRIM,
    Base_Porcentual  NUMERIC,
    Tasa_Equiv       VARCHAR(15) COLLATE RTRIM,
    PRIMARY KEY (Cod_Tasa_Base)
);
