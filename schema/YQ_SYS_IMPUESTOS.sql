-- Tax definitions by geographic division: "MP" a fixed amount (Monto), "PP" a percentage and "TA"
-- an annual rate (Porcentaje) of the amount Calculo names ("1" base, "2" balance, "3" interest,
-- "4" capital). A division without a definition takes its parent division's.
CREATE TABLE YQ_SYS_IMPUESTOS (
    Cod_Impuesto  VARCHAR(15) COLLATE RTRIM NOT NULL,
    Cod_Div_Geo   VARCHAR(10) COLLATE RTRIM NOT NULL,
    Fecha_Desde   DATE NOT NULL,
    Fecha_Hasta   DATE,
    Definicion    VARCHAR(2) COLLATE RTRIM,
    Calculo       VARCHAR(1) COLLATE RTRIM,
    Porcentaje    NUMERIC,
    Monto         NUMERIC,
    PRIMARY KEY (Cod_Impuesto, Cod_Div_Geo, Fecha_Desde)
);
