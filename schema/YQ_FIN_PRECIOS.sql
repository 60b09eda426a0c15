-- Prices by ticker, price type and date; Tipo qualifies some price types (the supervisor's price).
-- Moneda: the currency of the price.
CREATE TABLE YQ_FIN_PRECIOS (
    Nemotecnico   VARCHAR(20) COLLATE RTRIM NOT NULL,
    Tipo_Precio   VARCHAR(10) COLLATE RTRIM NOT NULL,
    Fecha_Precio  DATE NOT NULL,
    Tipo          VARCHAR(10) COLLATE RTRIM,
    Precio        NUMERIC,
    Moneda        VARCHAR(10) COLLATE RTRIM,
    PRIMARY KEY (Nemotecnico, Tipo_Precio, Fecha_Precio)
);
