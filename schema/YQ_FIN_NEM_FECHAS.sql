-- Variable maturity dates of a ticker, one row per coupon, and per validity date Fecha_Vig in the
-- companies that keep versions.
CREATE TABLE YQ_FIN_NEM_FECHAS (
    Codigo_Nemotecnico  VARCHAR(20) COLLATE RTRIM NOT NULL,
    Fecha_Vig           DATE,
    Nro_Cupon           NUMERIC NOT NULL,
    Fecha_Vencimiento   DATE
);
-- Each holding of a ticker with dated coupons reads its coupons' dates.
CREATE INDEX YQ_FIN_NEM_FECHAS_CUPON ON YQ_FIN_NEM_FECHAS (Codigo_Nemotecnico, Nro_Cupon);
