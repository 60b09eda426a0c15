-- Par-value and present-value formulas of the valuation: a descriptor or instrument names one of
-- each (Cod_Calc_PAR_D, Cod_Calc_TIR_D). Ajuste_Calculo_Intereses is read for par formulas only.
CREATE TABLE YQ_FIN_FORMULAS (
    Codigo_Formula            VARCHAR(10) NOT NULL,
    Cod_Utiliza_Tasa          VARCHAR(10),
    Codigo_Tasa               VARCHAR(15),
    Cod_Utiliza_Precio        VARCHAR(10),
    Tratamiento               VARCHAR(10),
    Spread_Operacion          VARCHAR(10),
    Spread_Factor             NUMERIC,
    Spread_Variable           VARCHAR(15),
    Valoriza_Acumulado        VARCHAR(1),
    Dias_Habiles              VARCHAR(1),
    Valoriza_Sobre            VARCHAR(10),
    Aplica_Factor_Correccion  VARCHAR(1),
    Mon_Ind_Correccion        VARCHAR(15),
    Fecha_Desde_Corr          VARCHAR(10),
    Fecha_Hasta_Corr          VARCHAR(10),
    Aplica_Devengamiento      VARCHAR(1),
    Tratam_Devengamiento      VARCHAR(10),
    Aplica_Redondeo_UM        VARCHAR(1),
    Ajuste_Calculo_Intereses  VARCHAR(1),
    PRIMARY KEY (Codigo_Formula)
);
