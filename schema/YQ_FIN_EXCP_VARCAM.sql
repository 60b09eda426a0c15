-- Exchange-variation exceptions of series: coupons whose amounts follow the variation of an index
-- or currency.
CREATE TABLE YQ_FIN_EXCP_VARCAM (
    Codigo_Emisor       VARCHAR(10) NOT NULL,
    Codigo_Instrumento  VARCHAR(10) NOT NULL,
    Serie               VARCHAR(20) NOT NULL,
    Fecha_Vig           DATE
);
