-- Base rates of the floating and indexed demo bonds, each a unit of the currency master: the TAB UF
-- 360 days published by the banks' association (a UF rate), the real camera index (the ICP in UF)
-- and the US secured overnight rate, quoted on 360 actual days in the US calendar.
INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Descripcion_Moneda, Tipo_Moneda, nacion_moneda, Unidad_Conversion, TIPO_UNI_VARIACION, UNIDAD_MEDIDA_MON)
VALUES ('TABUF360', 'Tasa TAB UF 360 días', 'T', 'CL', 'TABUF360', 'TIEMPO', 'DIA');
INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Descripcion_Moneda, Tipo_Moneda, nacion_moneda, Unidad_Conversion, TIPO_UNI_VARIACION, UNIDAD_MEDIDA_MON)
VALUES ('ICPREAL', 'Índice Cámara Promedio Real', 'I', 'CL', 'ICPREAL', 'TIEMPO', 'DIA');
INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Descripcion_Moneda, Tipo_Moneda, nacion_moneda, Unidad_Conversion, TIPO_UNI_VARIACION, UNIDAD_MEDIDA_MON)
VALUES ('SOFR', 'Secured Overnight Financing Rate', 'T', 'US', 'SOFR', 'TIEMPO', 'DIA');

-- A TAB UF value holds for its 360 days (12 months); the camera and SOFR values for one day.
INSERT INTO YQ_FIN_TASA_BASE (cod_tasa_base, DIAS_BASE_TASA, TIPO_INTERES_TASA, BASE_MENSUAL_TASA, VIGENCIA_VALOR, VIGENCIA_MESES, TIPO_CALCULO_DIAS) VALUES ('TABUF360', 360, 'S', 30, 360, 12, 'EXACTOS');
INSERT INTO YQ_FIN_TASA_BASE (cod_tasa_base, DIAS_BASE_TASA, TIPO_INTERES_TASA, BASE_MENSUAL_TASA, VIGENCIA_VALOR, VIGENCIA_MESES, TIPO_CALCULO_DIAS) VALUES ('ICPREAL', 360, 'S', 30, 1, 0, 'EXACTOS');
INSERT INTO YQ_FIN_TASA_BASE (cod_tasa_base, DIAS_BASE_TASA, TIPO_INTERES_TASA, BASE_MENSUAL_TASA, VIGENCIA_VALOR, VIGENCIA_MESES, TIPO_CALCULO_DIAS) VALUES ('SOFR', 360, 'S', 30, 1, 0, 'EXACTOS');

INSERT INTO YQ_FIN_TASA_CONVER (Cod_Tasa_Base, Tipo, Periodo_Pago, Anualidad, Base_Porcentual, Tasa_Equiv) VALUES ('TABUF360', 'NOMINAL', 12, 'N', 100, NULL);
INSERT INTO YQ_FIN_TASA_CONVER (Cod_Tasa_Base, Tipo, Periodo_Pago, Anualidad, Base_Porcentual, Tasa_Equiv) VALUES ('ICPREAL', 'NOMINAL', 12, 'N', 100, NULL);
INSERT INTO YQ_FIN_TASA_CONVER (Cod_Tasa_Base, Tipo, Periodo_Pago, Anualidad, Base_Porcentual, Tasa_Equiv) VALUES ('SOFR', 'NOMINAL', 12, 'N', 100, NULL);
