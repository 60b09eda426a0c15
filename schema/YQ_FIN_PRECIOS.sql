-- Prices by ticker, price type and date; Tipo qualifies some price types (the supervisor's price).
CREATE TABLE YQ_FIN_PRECIOS (
    Nemotecnico   VARCHAR(20) COLLATE RTRIM NOT NULL,
    Tipo_Precio   VARCHAR(10) COLLATE RTRIM NOT NULL,
    Fecha_Precio  DATE NOT NULL,
    Tipo          VARCHAR(10) COLLATE RTRIM,
    Precio        NUMERIC,
    PRIMARY KEY (Nemotecnico, Tipo_Precio, Fecha_Precio)
);
