-- A BancoEstado floating-rate note in pesos: four semiannual coupons at TAB 180 days plus 0.40 %,
-- fixed two business days before each period starts, the capital repaid with the last coupon.
-- The first coupon was fixed in January; the later ones lie ahead of the demo week and are
-- projected as forward rates on the TAB curve ("CURVAS", the method of its par formula).
INSERT INTO YQ_FIN_NEM_RFIJA (Codigo_Nemotecnico, Fecha_Vig, Codigo_Identidad, Codigo_Instrumento, Serie, Fecha_Emision, Fecha_Vencimiento, Emision_Implicita, Cupones_Cortados)
VALUES ('BEST-G', '2024-01-15', 'BESTADO', 'BB', 'G', '2024-01-15', '2026-01-15', 'N', 0);

INSERT INTO YQ_FIN_DESCRIPTOR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Serie_Bolsa, Fecha_Emision, Tasa_Emision, Tasa_Efectiva, Tasa_Valor_PAR, Tasa_Valor_PTE, Unidad_Mon, Plazo_En_Anos, Tipo_Amortizac, Nro_Cupones, Periodo_Pago, Tipo_Vencimiento, Dia_Vencimiento, Decimal_Ajuste, Tipo_Ajuste, Base_Original, Base_Conversion, Cod_Calc_PAR_D, Cod_Calc_TIR_D, Opcion_Prepago, Fecha_Prepago, Precio_Prepago, Tasa_Flotante, Tipo_Nominales, Fechas_SiNo, Tipo_Pago, Periodo_Gracia)
VALUES ('BESTADO', 'BB', 'G', '2024-01-15', 'BEST-G', '2024-01-15', 0.40, 0.40, 'TIR', 'TIR', 'CLP', 2, 'BULLET', 4, 6, 'SD', 15, 4, 'R', 1000000, 1000000, 'PARCURVA', 'PTEFIJA', 'N', NULL, NULL, 'S', 'I', 'N', 'NORMAL', 0);

INSERT INTO YQ_FIN_DEF_DESFLOT (Codigo_Identidad, Codigo_Instrumento, Serie, Fecha_Vig, Tipo_Tasa, Cupon_Desde, Cupon_Hasta, Tratamiento, Operacion, Factor, Amortizacion, Factor_Cap)
VALUES ('BESTADO', 'BB', 'G', '2024-01-15', 'TAB180', 1, 3, 'TABUF-2H', '+', 0.40, 0, 0);
INSERT INTO YQ_FIN_DEF_DESFLOT (Codigo_Identidad, Codigo_Instrumento, Serie, Fecha_Vig, Tipo_Tasa, Cupon_Desde, Cupon_Hasta, Tratamiento, Operacion, Factor, Amortizacion, Factor_Cap)
VALUES ('BESTADO', 'BB', 'G', '2024-01-15', 'TAB180', 4, 4, 'TABUF-2H', '+', 0.40, 1000000, 0);

-- Its par formula values the future flows at the issue rate, like the fixed-rate one, and names
-- the curve method for the coupons still to be fixed.
INSERT INTO YQ_FIN_FORMULAS (Codigo_Formula, Cod_Utiliza_Tasa, Codigo_Tasa, Cod_Utiliza_Precio, Tratamiento, Spread_Operacion, Spread_Factor, Spread_Variable, Valoriza_Acumulado, Dias_Habiles, Valoriza_Sobre, Aplica_Factor_Correccion, Mon_Ind_Correccion, Fecha_Desde_Corr, Fecha_Hasta_Corr, Aplica_Devengamiento, Tratam_Devengamiento, Aplica_Redondeo_UM, Ajuste_Calculo_Intereses)
VALUES ('PARCURVA', 'TASAEMI', NULL, NULL, NULL, NULL, 0, NULL, 'N', 'N', 'FLUFUT', 'N', NULL, NULL, NULL, 'N', NULL, 'N', 'N');
INSERT INTO YQ_FIN_MET_SINTREF (Cod_Formula, Fecha_Desde, Fecha_Hasta, Metodo_Sin_T_Ref) VALUES ('PARCURVA', '2020-01-01', NULL, 'CURVAS');

-- TAB 180 days, a nominal rate on 360 simple days, projected on its curve TABCURVA: zero rates
-- on 365 compound days, four decimals. A fixing holds for the whole semiannual coupon it was fixed
-- for, the longest of which runs 184 days: a validity of only 180 days would leave the coupon's
-- last days to a fixing after its start.
INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Descripcion_Moneda, Tipo_Moneda, nacion_moneda, Unidad_Conversion, TIPO_UNI_VARIACION, UNIDAD_MEDIDA_MON)
VALUES ('TAB180', 'Tasa TAB Nominal 180 días', 'T', 'CL', 'TAB180', 'TIEMPO', 'DIA');
INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Descripcion_Moneda, Tipo_Moneda, nacion_moneda, Unidad_Conversion, TIPO_UNI_VARIACION, UNIDAD_MEDIDA_MON)
VALUES ('TABCURVA', 'Curva cero de la TAB', 'T', 'CL', 'TABCURVA', 'TIEMPO', 'DIA');
INSERT INTO YQ_FIN_TASA_BASE (cod_tasa_base, DIAS_BASE_TASA, TIPO_INTERES_TASA, BASE_MENSUAL_TASA, VIGENCIA_VALOR, VIGENCIA_MESES, TIPO_CALCULO_DIAS) VALUES ('TAB180', 360, 'S', 30, 184, 6, 'EXACTOS');
INSERT INTO YQ_FIN_TASA_BASE (cod_tasa_base, DIAS_BASE_TASA, TIPO_INTERES_TASA, BASE_MENSUAL_TASA, VIGENCIA_VALOR, VIGENCIA_MESES, TIPO_CALCULO_DIAS) VALUES ('TABCURVA', 365, 'C', 30, 0, 0, 'EXACTOS');
INSERT INTO YQ_FIN_TASA_CONVER (Cod_Tasa_Base, Tipo, Periodo_Pago, Anualidad, Base_Porcentual, Tasa_Equiv) VALUES ('TAB180', 'NOMINAL', 6, 'N', 100, 'TABCURVA');
INSERT INTO YQ_FIN_TASA_CONVER (Cod_Tasa_Base, Tipo, Periodo_Pago, Anualidad, Base_Porcentual, Tasa_Equiv) VALUES ('TABCURVA', 'EFECTIVA', 12, 'N', 100, NULL);
INSERT INTO YQ_SYS_MON_REDON (Cod_Moneda, Fecha_Desde_Ajuste, Tipo_Ajuste_Mon, Decimal_Ajuste) VALUES ('TABCURVA', '2020-01-01', 'R', 4);

-- Published TAB 180: the first coupon's fixing (11 January) and the demo week.
INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad, Valor_Moneda, Tipo) VALUES ('TAB180', 'BC', 'TAB180', '2024-01-11', 7.32, NULL);
INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad, Valor_Moneda, Tipo) VALUES ('TAB180', 'BC', 'TAB180', '2024-06-24', 5.64, NULL);
INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad, Valor_Moneda, Tipo) VALUES ('TAB180', 'BC', 'TAB180', '2024-06-25', 5.63, NULL);
INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad, Valor_Moneda, Tipo) VALUES ('TAB180', 'BC', 'TAB180', '2024-06-26', 5.63, NULL);
INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad, Valor_Moneda, Tipo) VALUES ('TAB180', 'BC', 'TAB180', '2024-06-27', 5.61, NULL);
INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad, Valor_Moneda, Tipo) VALUES ('TAB180', 'BC', 'TAB180', '2024-06-28', 5.60, NULL);

-- The TAB curve of the demo week's last day, by bands of days (the last one open).
INSERT INTO YQ_FIN_VALOR_TRAMO (Codigo, Fecha, Origen, Dias_desde, Dias_hasta, Valor, Tipo) VALUES ('TABCURVA', '2024-06-28', 'BCCH', 0, 90, 5.58, NULL);
INSERT INTO YQ_FIN_VALOR_TRAMO (Codigo, Fecha, Origen, Dias_desde, Dias_hasta, Valor, Tipo) VALUES ('TABCURVA', '2024-06-28', 'BCCH', 90, 180, 5.46, NULL);
INSERT INTO YQ_FIN_VALOR_TRAMO (Codigo, Fecha, Origen, Dias_desde, Dias_hasta, Valor, Tipo) VALUES ('TABCURVA', '2024-06-28', 'BCCH', 180, 360, 5.31, NULL);
INSERT INTO YQ_FIN_VALOR_TRAMO (Codigo, Fecha, Origen, Dias_desde, Dias_hasta, Valor, Tipo) VALUES ('TABCURVA', '2024-06-28', 'BCCH', 360, 720, 5.18, NULL);
INSERT INTO YQ_FIN_VALOR_TRAMO (Codigo, Fecha, Origen, Dias_desde, Dias_hasta, Valor, Tipo) VALUES ('TABCURVA', '2024-06-28', 'BCCH', 720, NULL, 5.12, NULL);
