-- The coupons a present-value formula keeps: those maturing between the dates that two date
-- treatments (Fecha_Desde, Fecha_Hasta) give. Vigencia_Desde/Hasta: validity of the rule.
CREATE TABLE YQ_FIN_RANGO_CUPON (
    Cod_Formula     VARCHAR(10) COLLATE RTRIM NOT NULL,
    Vigencia_Desde  DATE NOT NULL,
    Vigencia_Hasta  DATE,
    Fecha_Desde     VARCHAR(10) COLLATE RTRIM,
    Fecha_Hasta     VARCHAR(10) COLLATE RTRIM,
    PRIMARY KEY (Cod_Formula, Vigencia_Desde)
);
