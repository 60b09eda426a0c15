-- Series descriptors of the demo bonds: the Central Bank's BCU0300130 in UF, a CMPC bullet bond in
-- UF (with a second descriptor version that adds its early-redemption clause), a BancoEstado bank
-- bond in pesos that amortises its capital in equal parts, and a CMPC bond in dollars. Every
-- coupon is semiannual on the issue day of the month ("SD") and rounded to 4 decimals ("R").
-- Amortisation types: "BULLET" repays the capital at maturity, "AMORT" in every coupon.
INSERT INTO YQ_FIN_INSTRUM (Cod_Instrumento, Nom_Instrumento, Tipo_Instrumento, Tip_Tas_Valor_PAR, Tip_Tas_Valor_PTE, SI_NO_DESCRIPTOR, COD_CALC_PAR_INS, COD_CALC_PTE_INS)
VALUES ('BE', 'Bonos de Empresas', 'RF', 'TIR', 'TIR', 'S', 'PARFIJA', 'PTEFIJA');
INSERT INTO YQ_FIN_INSTRUM (Cod_Instrumento, Nom_Instrumento, Tipo_Instrumento, Tip_Tas_Valor_PAR, Tip_Tas_Valor_PTE, SI_NO_DESCRIPTOR, COD_CALC_PAR_INS, COD_CALC_PTE_INS)
VALUES ('BB', 'Bonos Bancarios', 'RF', 'TIR', 'TIR', 'S', 'PARFIJA', 'PTEFIJA');
-- Central Bank discount notes have no descriptor: their rate bases and formulas come from here.
INSERT INTO YQ_FIN_INSTRUM (Cod_Instrumento, Nom_Instrumento, Tipo_Instrumento, Tip_Tas_Valor_PAR, Tip_Tas_Valor_PTE, SI_NO_DESCRIPTOR, COD_CALC_PAR_INS, COD_CALC_PTE_INS)
VALUES ('PDBC', 'Pagarés Descontables del Banco Central', 'RF', 'TIR', 'TIR', 'N', 'PARDESC', 'PTEDESC');

INSERT INTO YQ_FIN_NEM_RFIJA (Codigo_Nemotecnico, Fecha_Vig, Codigo_Identidad, Codigo_Instrumento, Serie, Fecha_Emision, Fecha_Vencimiento, Emision_Implicita, Cupones_Cortados)
VALUES ('BCMPC-H', '2019-04-01', 'CMPC', 'BE', 'H', '2019-04-01', '2029-04-01', 'N', 0);
INSERT INTO YQ_FIN_NEM_RFIJA (Codigo_Nemotecnico, Fecha_Vig, Codigo_Identidad, Codigo_Instrumento, Serie, Fecha_Emision, Fecha_Vencimiento, Emision_Implicita, Cupones_Cortados)
VALUES ('BEST-D', '2021-09-01', 'BESTADO', 'BB', 'D', '2021-09-01', '2031-09-01', 'N', 0);
INSERT INTO YQ_FIN_NEM_RFIJA (Codigo_Nemotecnico, Fecha_Vig, Codigo_Identidad, Codigo_Instrumento, Serie, Fecha_Emision, Fecha_Vencimiento, Emision_Implicita, Cupones_Cortados)
VALUES ('BCMPC-U', '2017-04-04', 'CMPC', 'BE', 'U', '2017-04-04', '2027-04-04', 'N', 0);

INSERT INTO YQ_FIN_DESCRIPTOR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Serie_Bolsa, Fecha_Emision, Tasa_Emision, Tasa_Efectiva, Tasa_Valor_PAR, Tasa_Valor_PTE, Unidad_Mon, Plazo_En_Anos, Tipo_Amortizac, Nro_Cupones, Periodo_Pago, Tipo_Vencimiento, Dia_Vencimiento, Decimal_Ajuste, Tipo_Ajuste, Base_Original, Base_Conversion, Cod_Calc_PAR_D, Cod_Calc_TIR_D, Opcion_Prepago, Fecha_Prepago, Precio_Prepago, Tasa_Flotante, Tipo_Nominales, Fechas_SiNo, Tipo_Pago, Periodo_Gracia)
VALUES ('BCENTRAL', 'BCU', 'BCU0300130', '2020-01-01', 'BCU0300130', '2020-01-01', 3.00, 3.00, 'TIR', 'TIR', 'UF', 10, 'BULLET', 20, 6, 'SD', 1, 4, 'R', 100, 100, 'PARFIJA', 'PTEFIJA', 'N', NULL, NULL, 'N', 'I', 'N', 'NORMAL', 0);
INSERT INTO YQ_FIN_DESCRIPTOR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Serie_Bolsa, Fecha_Emision, Tasa_Emision, Tasa_Efectiva, Tasa_Valor_PAR, Tasa_Valor_PTE, Unidad_Mon, Plazo_En_Anos, Tipo_Amortizac, Nro_Cupones, Periodo_Pago, Tipo_Vencimiento, Dia_Vencimiento, Decimal_Ajuste, Tipo_Ajuste, Base_Original, Base_Conversion, Cod_Calc_PAR_D, Cod_Calc_TIR_D, Opcion_Prepago, Fecha_Prepago, Precio_Prepago, Tasa_Flotante, Tipo_Nominales, Fechas_SiNo, Tipo_Pago, Periodo_Gracia)
VALUES ('CMPC', 'BE', 'H', '2019-04-01', 'BCMPC-H', '2019-04-01', 2.20, 2.20, 'TIR', 'TIR', 'UF', 10, 'BULLET', 20, 6, 'SD', 1, 4, 'R', 1000, 1000, 'PARFIJA', 'PTEFIJA', 'N', NULL, NULL, 'N', 'I', 'N', 'NORMAL', 0);
INSERT INTO YQ_FIN_DESCRIPTOR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Serie_Bolsa, Fecha_Emision, Tasa_Emision, Tasa_Efectiva, Tasa_Valor_PAR, Tasa_Valor_PTE, Unidad_Mon, Plazo_En_Anos, Tipo_Amortizac, Nro_Cupones, Periodo_Pago, Tipo_Vencimiento, Dia_Vencimiento, Decimal_Ajuste, Tipo_Ajuste, Base_Original, Base_Conversion, Cod_Calc_PAR_D, Cod_Calc_TIR_D, Opcion_Prepago, Fecha_Prepago, Precio_Prepago, Tasa_Flotante, Tipo_Nominales, Fechas_SiNo, Tipo_Pago, Periodo_Gracia)
VALUES ('CMPC', 'BE', 'H', '2023-10-01', 'BCMPC-H', '2019-04-01', 2.20, 2.20, 'TIR', 'TIR', 'UF', 10, 'BULLET', 20, 6, 'SD', 1, 4, 'R', 1000, 1000, 'PARFIJA', 'PTEFIJA', 'S', '2026-04-01', 100.50, 'N', 'I', 'N', 'NORMAL', 0);
INSERT INTO YQ_FIN_DESCRIPTOR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Serie_Bolsa, Fecha_Emision, Tasa_Emision, Tasa_Efectiva, Tasa_Valor_PAR, Tasa_Valor_PTE, Unidad_Mon, Plazo_En_Anos, Tipo_Amortizac, Nro_Cupones, Periodo_Pago, Tipo_Vencimiento, Dia_Vencimiento, Decimal_Ajuste, Tipo_Ajuste, Base_Original, Base_Conversion, Cod_Calc_PAR_D, Cod_Calc_TIR_D, Opcion_Prepago, Fecha_Prepago, Precio_Prepago, Tasa_Flotante, Tipo_Nominales, Fechas_SiNo, Tipo_Pago, Periodo_Gracia)
VALUES ('BESTADO', 'BB', 'D', '2021-09-01', 'BEST-D', '2021-09-01', 4.50, 4.50, 'TIR', 'TIR', 'CLP', 10, 'AMORT', 20, 6, 'SD', 1, 4, 'R', 1000000, 1000000, 'PARFIJA', 'PTEFIJA', 'N', NULL, NULL, 'N', 'I', 'N', 'NORMAL', 0);
INSERT INTO YQ_FIN_DESCRIPTOR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Serie_Bolsa, Fecha_Emision, Tasa_Emision, Tasa_Efectiva, Tasa_Valor_PAR, Tasa_Valor_PTE, Unidad_Mon, Plazo_En_Anos, Tipo_Amortizac, Nro_Cupones, Periodo_Pago, Tipo_Vencimiento, Dia_Vencimiento, Decimal_Ajuste, Tipo_Ajuste, Base_Original, Base_Conversion, Cod_Calc_PAR_D, Cod_Calc_TIR_D, Opcion_Prepago, Fecha_Prepago, Precio_Prepago, Tasa_Flotante, Tipo_Nominales, Fechas_SiNo, Tipo_Pago, Periodo_Gracia)
VALUES ('CMPC', 'BE', 'U', '2017-04-04', 'BCMPC-U', '2017-04-04', 4.375, 4.375, 'TIR', 'TIR', 'USD', 10, 'BULLET', 20, 6, 'SD', 4, 4, 'R', 1000, 1000, 'PARFIJA', 'PTEFIJA', 'N', NULL, NULL, 'N', 'I', 'N', 'NORMAL', 0);

-- Fixed-rate formulas value the future flows at the issue rate (par) and at the market rate
-- (present value); the discount notes value on the outstanding balance. PTEMARG discounts at the
-- issue rate plus a margin, per the parameters below.
INSERT INTO YQ_FIN_FORMULAS (Codigo_Formula, Cod_Utiliza_Tasa, Codigo_Tasa, Cod_Utiliza_Precio, Tratamiento, Spread_Operacion, Spread_Factor, Spread_Variable, Valoriza_Acumulado, Dias_Habiles, Valoriza_Sobre, Aplica_Factor_Correccion, Mon_Ind_Correccion, Fecha_Desde_Corr, Fecha_Hasta_Corr, Aplica_Devengamiento, Tratam_Devengamiento, Aplica_Redondeo_UM, Ajuste_Calculo_Intereses)
VALUES ('PARFIJA', 'TASAEMI', NULL, NULL, NULL, NULL, 0, NULL, 'N', 'N', 'FLUFUT', 'N', NULL, NULL, NULL, 'N', NULL, 'N', 'N');
INSERT INTO YQ_FIN_FORMULAS (Codigo_Formula, Cod_Utiliza_Tasa, Codigo_Tasa, Cod_Utiliza_Precio, Tratamiento, Spread_Operacion, Spread_Factor, Spread_Variable, Valoriza_Acumulado, Dias_Habiles, Valoriza_Sobre, Aplica_Factor_Correccion, Mon_Ind_Correccion, Fecha_Desde_Corr, Fecha_Hasta_Corr, Aplica_Devengamiento, Tratam_Devengamiento, Aplica_Redondeo_UM, Ajuste_Calculo_Intereses)
VALUES ('PTEFIJA', 'TASAMERC', NULL, NULL, NULL, NULL, 0, NULL, 'N', 'N', 'FLUFUT', 'N', NULL, NULL, NULL, 'N', NULL, 'S', NULL);
INSERT INTO YQ_FIN_FORMULAS (Codigo_Formula, Cod_Utiliza_Tasa, Codigo_Tasa, Cod_Utiliza_Precio, Tratamiento, Spread_Operacion, Spread_Factor, Spread_Variable, Valoriza_Acumulado, Dias_Habiles, Valoriza_Sobre, Aplica_Factor_Correccion, Mon_Ind_Correccion, Fecha_Desde_Corr, Fecha_Hasta_Corr, Aplica_Devengamiento, Tratam_Devengamiento, Aplica_Redondeo_UM, Ajuste_Calculo_Intereses)
VALUES ('PARDESC', 'TASAEMI', NULL, NULL, NULL, NULL, 0, NULL, 'N', 'N', 'SALINSOL', 'N', NULL, NULL, NULL, 'N', NULL, 'N', 'N');
INSERT INTO YQ_FIN_FORMULAS (Codigo_Formula, Cod_Utiliza_Tasa, Codigo_Tasa, Cod_Utiliza_Precio, Tratamiento, Spread_Operacion, Spread_Factor, Spread_Variable, Valoriza_Acumulado, Dias_Habiles, Valoriza_Sobre, Aplica_Factor_Correccion, Mon_Ind_Correccion, Fecha_Desde_Corr, Fecha_Hasta_Corr, Aplica_Devengamiento, Tratam_Devengamiento, Aplica_Redondeo_UM, Ajuste_Calculo_Intereses)
VALUES ('PTEDESC', 'TASAMERC', NULL, NULL, NULL, NULL, 0, NULL, 'N', 'N', 'SALINSOL', 'N', NULL, NULL, NULL, 'N', NULL, 'S', NULL);
INSERT INTO YQ_FIN_FORMULAS (Codigo_Formula, Cod_Utiliza_Tasa, Codigo_Tasa, Cod_Utiliza_Precio, Tratamiento, Spread_Operacion, Spread_Factor, Spread_Variable, Valoriza_Acumulado, Dias_Habiles, Valoriza_Sobre, Aplica_Factor_Correccion, Mon_Ind_Correccion, Fecha_Desde_Corr, Fecha_Hasta_Corr, Aplica_Devengamiento, Tratam_Devengamiento, Aplica_Redondeo_UM, Ajuste_Calculo_Intereses)
VALUES ('PTEMARG', 'TASAMERC', NULL, NULL, NULL, NULL, 0, NULL, 'N', 'N', 'FLUFUT', 'N', NULL, NULL, NULL, 'N', NULL, 'S', NULL);

-- PTEMARG from 2020: the effective issue rate plus 75 basis points, rounded to 4 decimals, fixed at
-- the last business day of the calculation month and applied to every coupon.
INSERT INTO YQ_FIN_MET_PMARGEN (Cod_Formula, Fecha_Desde, Fecha_Hasta, Fecha_Aplica_1, Cod_Valor1, Tasa_Base_1, Interpolacion_1, Periodo_Aplica_D_1, Periodo_Aplica_H_1, Aplica_Flujo_1, Fecha_Aplica_2, Cod_Valor2, Tasa_Base_2, Interpolacion_2, Periodo_Aplica_D_2, Periodo_Aplica_H_2, Aplica_Flujo_2, Operacion, Operacion_1, Operacion_2, Redondeo_Truncado, Numero_Decimales, Constante_1, Constante_2, Tasa_Conversion_1, Tasa_Conversion_2, Fecha_Carga)
VALUES ('PTEMARG', '2020-01-01', NULL, 'FINMESH', 'TIREMI', 'TIR', NULL, NULL, NULL, 'N', NULL, 'CONSTANTE', 'TIR', NULL, NULL, NULL, 'N', '+', NULL, NULL, 'R', 4, 0, 0.75, NULL, NULL, '2020-01-02 09:30:00');
