-- Floating-rate definitions of series, by coupon range.
CREATE TABLE YQ_FIN_DEF_DESFLOT (
    Codigo_Identidad    VARCHAR(10) NOT NULL,
    Codigo_Instrumento  VARCHAR(10) NOT NULL,
    Serie               VARCHAR(20) NOT NULL,
    Fecha_Vig           DATE,
    Tipo_Tasa           VARCHAR(15)
);
