-- Coupon development tables of fixed-rate series: one row per coupon, and per validity date
-- Fecha_Vig in the companies that keep descriptor versions.
CREATE TABLE YQ_FIN_DESARR (
    Codigo_Emisor       VARCHAR(10) COLLATE RTRIM NOT NULL,
    Codigo_Instrumento  VARCHAR(10) COLLATE RTRIM NOT NULL,
    Serie               VARCHAR(20) COLLATE RTRIM NOT NULL,
    Fecha_Vig           DATE,
    Numero_de_Cupon     INTEGER NOT NULL,
    Interes_Cupon       NUMERIC,
    Amortiz_Cupon       NUMERIC,
    Saldo_Insol_Cupon   NUMERIC,
    PRIMARY KEY (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon)
);
