-- Rate codes are units of the currency master: the yield "TIR" the instruments are quoted in, the
-- floating TAB 30 days rate, the overnight camera index behind the ICP formula, and the CPI, whose
-- value is published once a month.
INSERT INTO YQ_SYS_PERIODO (TIPO_UNIDAD, UNIDAD, Tipo_Variacion) VALUES ('TIEMPO', 'MES', 'M');
INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Descripcion_Moneda, Tipo_Moneda, nacion_moneda, Unidad_Conversion, TIPO_UNI_VARIACION, UNIDAD_MEDIDA_MON)
VALUES ('TIR', 'Tasa Interna de Retorno', 'T', 'CL', 'TIR', 'TIEMPO', 'DIA');
INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Descripcion_Moneda, Tipo_Moneda, nacion_moneda, Unidad_Conversion, TIPO_UNI_VARIACION, UNIDAD_MEDIDA_MON)
VALUES ('TAB30', 'Tasa TAB Nominal 30 días', 'T', 'CL', 'TAB30', 'TIEMPO', 'DIA');
INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Descripcion_Moneda, Tipo_Moneda, nacion_moneda, Unidad_Conversion, TIPO_UNI_VARIACION, UNIDAD_MEDIDA_MON)
VALUES ('ICPNOM', 'Índice Cámara Promedio Nominal', 'I', 'CL', 'ICPNOM', 'TIEMPO', 'DIA');
INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Descripcion_Moneda, Tipo_Moneda, nacion_moneda, Unidad_Conversion, TIPO_UNI_VARIACION, UNIDAD_MEDIDA_MON)
VALUES ('IPC', 'Índice de Precios al Consumidor', 'I', 'CL', 'IPC', 'TIEMPO', 'MES');

INSERT INTO YQ_FIN_TASA_BASE (cod_tasa_base, DIAS_BASE_TASA, TIPO_INTERES_TASA, BASE_MENSUAL_TASA, VIGENCIA_VALOR, VIGENCIA_MESES, TIPO_CALCULO_DIAS) VALUES ('TIR', 365, 'C', 30, 0, 0, 'EXACTOS');
INSERT INTO YQ_FIN_TASA_BASE (cod_tasa_base, DIAS_BASE_TASA, TIPO_INTERES_TASA, BASE_MENSUAL_TASA, VIGENCIA_VALOR, VIGENCIA_MESES, TIPO_CALCULO_DIAS) VALUES ('TAB30', 360, 'S', 30, 30, 1, 'EXACTOS');
INSERT INTO YQ_FIN_TASA_BASE (cod_tasa_base, DIAS_BASE_TASA, TIPO_INTERES_TASA, BASE_MENSUAL_TASA, VIGENCIA_VALOR, VIGENCIA_MESES, TIPO_CALCULO_DIAS) VALUES ('ICPNOM', 360, 'S', 30, 1, 0, 'EXACTOS');

INSERT INTO YQ_FIN_TASA_CONVER (Cod_Tasa_Base, Tipo, Periodo_Pago, Anualidad, Base_Porcentual, Tasa_Equiv) VALUES ('TIR', 'EFECTIVA', 12, 'N', 100, NULL);
INSERT INTO YQ_FIN_TASA_CONVER (Cod_Tasa_Base, Tipo, Periodo_Pago, Anualidad, Base_Porcentual, Tasa_Equiv) VALUES ('TAB30', 'NOMINAL', 1, 'N', 100, NULL);
INSERT INTO YQ_FIN_TASA_CONVER (Cod_Tasa_Base, Tipo, Periodo_Pago, Anualidad, Base_Porcentual, Tasa_Equiv) VALUES ('ICPNOM', 'NOMINAL', 12, 'N', 100, NULL);

-- TAB coupons count their days from the start to the end of each coupon period.
INSERT INTO YQ_FIN_TASA_BASE_VARIABLE (Cod_Tasa_Base, FECHA_DESDE, FECHA_HASTA, TIPO_CALCULO_DIAS, COD_TRATAM_INICIO, COD_TRATAM_TERMINO, TASA_DEPENDE_PERIODOS, BASE_SEGUN_ANO)
VALUES ('TAB30', '2020-01-01', NULL, 'EXACTOS', 'INIPER', 'VCTPER', 'N', 'N');

-- The camera rate is computed from its index; the floating formula FLOT01 projects its basic rate
-- with implied futures, keeps the coupons of the treated range, and falls back to the last known
-- value when there is no reference rate.
INSERT INTO YQ_FIN_TASA_FORMULA (Cod_Tasa_Base, Fecha_Desde, Fecha_Hasta, Formula) VALUES ('ICPNOM', '2020-01-01', NULL, 'ICP');
INSERT INTO YQ_FIN_MET_TASA_BASICA (Cod_Formula, Fecha_Desde, Fecha_Hasta, Metodo) VALUES ('FLOT01', '2020-01-01', NULL, 'FUTUROIMP');
INSERT INTO YQ_FIN_MET_SINTREF (Cod_Formula, Fecha_Desde, Fecha_Hasta, Metodo_Sin_T_Ref) VALUES ('FLOT01', '2020-01-01', NULL, 'PROYSIMPLE');
INSERT INTO YQ_FIN_RANGO_CUPON (Cod_Formula, Vigencia_Desde, Vigencia_Hasta, Fecha_Desde, Fecha_Hasta) VALUES ('FLOT01', '2020-01-01', NULL, 'CALC', 'CALC+1A');

-- BancoEstado deposits accrue at no more than 9 % (a TIR limit) in Chile; their spread for the
-- special books; and a fixed duration for deposits, which the rate search does not compute.
INSERT INTO YQ_FIN_DESAGIO (Cod_Pais, Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Desde, Fecha_Hasta, Codigo_Tasa, Valor_Tasa, Operador_Logico) VALUES ('CL', 'BESTADO', 'DPF', NULL, '2024-01-01', NULL, 'TIR', 9.0, '>');
INSERT INTO YQ_FIN_SPREAD_EMISOR (Codigo_Emisor, Codigo_Instrumento, Spread) VALUES ('BESTADO', 'DPF', 0.35);
INSERT INTO YQ_FIN_DURATION_FIJA (Codigo_Instrumento, Fecha_Desde, Fecha_Hasta, Duration) VALUES ('DPF', '2024-01-01', NULL, 0.45);
