-- Par-value and present-value formulas of the valuation: a descriptor or instrument names one of
-- each (Cod_Calc_PAR_D, Cod_Calc_TIR_D). Ajuste_Calculo_Intereses is read for par formulas only.
CREATE TABLE YQ_FIN_FORMULAS (
    Codigo_Formula            VARCHAR(10) COLLATE RTRIM NOT NULL,
    Cod_Utiliza_Tasa          VARCHAR(10) COLLATE RTRIM,
    Codigo_Tasa               VARCHAR(15) COLLATE RTRIM,
    Cod_Utiliza_Precio        VARCHAR(10) COLLATE RTRIM,
    Tratamiento               VARCHAR(10) COLLATE RTRIM,
    Spread_Operacion          VARCHAR(10) COLLATE RTRIM,
    Spread_Factor             NUMERIC,
    Spread_Variable           VARCHAR(15) COLLATE RTRIM,
    Valoriza_Acumulado        VARCHAR(1) COLLATE RTRIM,
    Dias_Habiles              VARCHAR(1) COLLATE RTRIM,
    Valoriza_Sobre            VARCHAR(10) COLLATE RTRIM,
    Aplica_Factor_Correccion  VARCHAR(1) COLLATE RTRIM,
    Mon_Ind_Correccion        VARCHAR(15) COLLATE RTRIM,
    Fecha_Desde_Corr          VARCHAR(10) COLLATE RTRIM,
    Fecha_Hasta_Corr          VARCHAR(10) COLLATE RTRIM,
    Aplica_Devengamiento      VARCHAR(1) COLLATE RTRIM,
    Tratam_Devengamiento      VARCHAR(10) COLLATE RTRIM,
    Aplica_Redondeo_UM        VARCHAR(1) COLLATE RTRIM,
    Ajuste_Calculo_Intereses  VARCHAR(1) COLLATE RTRIM,
    PRIMARY KEY (Codigo_Formula)
);
