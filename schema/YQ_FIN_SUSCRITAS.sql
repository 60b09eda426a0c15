-- Shares or fund units an issuer has subscribed, per ticker, from a validity date on.
CREATE TABLE YQ_FIN_SUSCRITAS (
    FECHA_VIGENCIA  DATE NOT NULL,
    NEMOTECNICO     VARCHAR(20) COLLATE RTRIM NOT NULL,
    MONTO_SUSCRITO  NUMERIC,
    PRIMARY KEY (FECHA_VIGENCIA, NEMOTECNICO)
);
