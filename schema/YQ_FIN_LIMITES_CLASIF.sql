-- Investment limits of a portfolio per node of a classification (Objeto: the classification's
-- code), as a percentage of the portfolio's book value, in force from Fecha_Desde to Fecha_Hasta
-- (null: open).
CREATE TABLE YQ_FIN_LIMITES_CLASIF (
    Empresa      VARCHAR(10) COLLATE RTRIM NOT NULL,
    Cartera      VARCHAR(10) COLLATE RTRIM NOT NULL,
    Fecha_Desde  DATE NOT NULL,
    Fecha_Hasta  DATE,
    Objeto       VARCHAR(10) COLLATE RTRIM NOT NULL,
    Nodo         NUMERIC NOT NULL,
    Porcentaje   NUMERIC,
    PRIMARY KEY (Empresa, Cartera, Objeto, Nodo, Fecha_Desde)
);
