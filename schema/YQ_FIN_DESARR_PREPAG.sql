-- Coupon development tables of series with an early-redemption clause, as the coupons run when
-- the series is redeemed: one row per coupon with the prepayment rate, per validity date Fecha_Vig
-- (the descriptor version that brought the clause).
CREATE TABLE YQ_FIN_DESARR_PREPAG (
    Codigo_Emisor       VARCHAR(10) COLLATE RTRIM NOT NULL,
    Codigo_Instrumento  VARCHAR(10) COLLATE RTRIM NOT NULL,
    Serie               VARCHAR(20) COLLATE RTRIM NOT NULL,
    Fecha_Vig           DATE,
    Numero_de_Cupon     INTEGER NOT NULL,
    Interes_Cupon       NUMERIC,
    Amortiz_Cupon       NUMERIC,
    Saldo_Insol_Cupon   NUMERIC,
    Tasa_Prepago        NUMERIC,
    PRIMARY KEY (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon)
);
