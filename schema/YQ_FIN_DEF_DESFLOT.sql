-- Floating-rate definitions of series, by coupon range: the rate code, the date treatment of its
-- fixing, how the rate combines with Factor, the amortisation and capitalisation factor of each
-- coupon of the range.
CREATE TABLE YQ_FIN_DEF_DESFLOT (
    Codigo_Identidad    VARCHAR(10) COLLATE RTRIM NOT NULL,
    Codigo_Instrumento  VARCHAR(10) COLLATE RTRIM NOT NULL,
    Serie               VARCHAR(20) COLLATE RTRIM NOT NULL,
    Fecha_Vig           DATE,
    Tipo_Tasa           VARCHAR(15) COLLATE RTRIM,
    Cupon_Desde         INTEGER,
    Cupon_Hasta         INTEGER,
    Tratamiento         VARCHAR(10) COLLATE RTRIM,
    Operacion           VARCHAR(3) COLLATE RTRIM,
    Factor              NUMERIC,
    Amortizacion        NUMERIC,
    Factor_Cap          NUMERIC
);
-- Each floating holding reads its series' ranges.
CREATE INDEX YQ_FIN_DEF_DESFLOT_SERIE ON YQ_FIN_DEF_DESFLOT (Codigo_Identidad, Codigo_Instrumento, Serie, Cupon_Desde);
