-- The peso camera swap curve CURVACLP: nominal rates on 360 days, simple interest, by band of
-- days to maturity (the last band open), published at each month's end from April to July 2024.
-- A valuation reads the latest curve on or before its date; the ICP index projects an unfinished
-- coupon period on it (655_overnight_indices.sql).
INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Descripcion_Moneda, Tipo_Moneda, nacion_moneda, Unidad_Conversion, TIPO_UNI_VARIACION, UNIDAD_MEDIDA_MON)
VALUES ('CURVACLP', 'Curva Swap Cámara Promedio CLP', 'T', 'CL', 'CURVACLP', 'TIEMPO', 'DIA');
INSERT INTO YQ_FIN_TASA_BASE (cod_tasa_base, DIAS_BASE_TASA, TIPO_INTERES_TASA, BASE_MENSUAL_TASA, VIGENCIA_VALOR, VIGENCIA_MESES, TIPO_CALCULO_DIAS) VALUES ('CURVACLP', 360, 'S', 30, 1, 0, 'EXACTOS');
INSERT INTO YQ_FIN_TASA_CONVER (Cod_Tasa_Base, Tipo, Periodo_Pago, Anualidad, Base_Porcentual, Tasa_Equiv) VALUES ('CURVACLP', 'NOMINAL', 12, 'N', 100, NULL);

INSERT INTO YQ_FIN_VALOR_TRAMO (Codigo, Fecha, Origen, Dias_desde, Dias_hasta, Valor, Tipo) VALUES ('CURVACLP', '2024-04-30', 'RISKAM', 0, 30, 6.45, NULL);
INSERT INTO YQ_FIN_VALOR_TRAMO (Codigo, Fecha, Origen, Dias_desde, Dias_hasta, Valor, Tipo) VALUES ('CURVACLP', '2024-04-30', 'RISKAM', 31, 90, 6.20, NULL);
INSERT INTO YQ_FIN_VALOR_TRAMO (Codigo, Fecha, Origen, Dias_desde, Dias_hasta, Valor, Tipo) VALUES ('CURVACLP', '2024-04-30', 'RISKAM', 91, 180, 5.95, NULL);
INSERT INTO YQ_FIN_VALOR_TRAMO (Codigo, Fecha, Origen, Dias_desde, Dias_hasta, Valor, Tipo) VALUES ('CURVACLP', '2024-04-30', 'RISKAM', 181, 360, 5.60, NULL);
INSERT INTO YQ_FIN_VALOR_TRAMO (Codigo, Fecha, Origen, Dias_desde, Dias_hasta, Valor, Tipo) VALUES ('CURVACLP', '2024-04-30', 'RISKAM', 361, 720, 5.20, NULL);
INSERT INTO YQ_FIN_VALOR_TRAMO (Codigo, Fecha, Origen, Dias_desde, Dias_hasta, Valor, Tipo) VALUES ('CURVACLP', '2024-04-30', 'RISKAM', 721, 1080, 5.00, NULL);
INSERT INTO YQ_FIN_VALOR_TRAMO (Codigo, Fecha, Origen, Dias_desde, Dias_hasta, Valor, Tipo) VALUES ('CURVACLP', '2024-04-30', 'RISKAM', 1081, NULL, 4.90, NULL);
INSERT INTO YQ_FIN_VALOR_TRAMO (Codigo, Fecha, Origen, Dias_desde, Dias_hasta, Valor, Tipo) VALUES ('CURVACLP', '2024-05-31', 'RISKAM', 0, 30, 6.40, NULL);
INSERT INTO YQ_FIN_VALOR_TRAMO (Codigo, Fecha, Origen, Dias_desde, Dias_hasta, Valor, Tipo) VALUES ('CURVACLP', '2024-05-31', 'RISKAM', 31, 90, 6.10, NULL);
INSERT INTO YQ_FIN_VALOR_TRAMO (Codigo, Fecha, Origen, Dias_desde, Dias_hasta, Valor, Tipo) VALUES ('CURVACLP', '2024-05-31', 'RISKAM', 91, 180, 5.85, NULL);
INSERT INTO YQ_FIN_VALOR_TRAMO (Codigo, Fecha, Origen, Dias_desde, Dias_hasta, Valor, Tipo) VALUES ('CURVACLP', '2024-05-31', 'RISKAM', 181, 360, 5.50, NULL);
INSERT INTO YQ_FIN_VALOR_TRAMO (Codigo, Fecha, Origen, Dias_desde, Dias_hasta, Valor, Tipo) VALUES ('CURVACLP', '2024-05-31', 'RISKAM', 361, 720, 5.10, NULL);
INSERT INTO YQ_FIN_VALOR_TRAMO (Codigo, Fecha, Origen, Dias_desde, Dias_hasta, Valor, Tipo) VALUES ('CURVACLP', '2024-05-31', 'RISKAM', 721, 1080, 4.95, NULL);
INSERT INTO YQ_FIN_VALOR_TRAMO (Codigo, Fecha, Origen, Dias_desde, Dias_hasta, Valor, Tipo) VALUES ('CURVACLP', '2024-05-31', 'RISKAM', 1081, NULL, 4.85, NULL);
INSERT INTO YQ_FIN_VALOR_TRAMO (Codigo, Fecha, Origen, Dias_desde, Dias_hasta, Valor, Tipo) VALUES ('CURVACLP', '2024-06-28', 'RISKAM', 0, 30, 5.70, NULL);
INSERT INTO YQ_FIN_VALOR_TRAMO (Codigo, Fecha, Origen, Dias_desde, Dias_hasta, Valor, Tipo) VALUES ('CURVACLP', '2024-06-28', 'RISKAM', 31, 90, 5.50, NULL);
INSERT INTO YQ_FIN_VALOR_TRAMO (Codigo, Fecha, Origen, Dias_desde, Dias_hasta, Valor, Tipo) VALUES ('CURVACLP', '2024-06-28', 'RISKAM', 91, 180, 5.30, NULL);
INSERT INTO YQ_FIN_VALOR_TRAMO (Codigo, Fecha, Origen, Dias_desde, Dias_hasta, Valor, Tipo) VALUES ('CURVACLP', '2024-06-28', 'RISKAM', 181, 360, 5.05, NULL);
INSERT INTO YQ_FIN_VALOR_TRAMO (Codigo, Fecha, Origen, Dias_desde, Dias_hasta, Valor, Tipo) VALUES ('CURVACLP', '2024-06-28', 'RISKAM', 361, 720, 4.80, NULL);
INSERT INTO YQ_FIN_VALOR_TRAMO (Codigo, Fecha, Origen, Dias_desde, Dias_hasta, Valor, Tipo) VALUES ('CURVACLP', '2024-06-28', 'RISKAM', 721, 1080, 4.70, NULL);
INSERT INTO YQ_FIN_VALOR_TRAMO (Codigo, Fecha, Origen, Dias_desde, Dias_hasta, Valor, Tipo) VALUES ('CURVACLP', '2024-06-28', 'RISKAM', 1081, NULL, 4.65, NULL);
INSERT INTO YQ_FIN_VALOR_TRAMO (Codigo, Fecha, Origen, Dias_desde, Dias_hasta, Valor, Tipo) VALUES ('CURVACLP', '2024-07-31', 'RISKAM', 0, 30, 5.70, NULL);
INSERT INTO YQ_FIN_VALOR_TRAMO (Codigo, Fecha, Origen, Dias_desde, Dias_hasta, Valor, Tipo) VALUES ('CURVACLP', '2024-07-31', 'RISKAM', 31, 90, 5.45, NULL);
INSERT INTO YQ_FIN_VALOR_TRAMO (Codigo, Fecha, Origen, Dias_desde, Dias_hasta, Valor, Tipo) VALUES ('CURVACLP', '2024-07-31', 'RISKAM', 91, 180, 5.20, NULL);
INSERT INTO YQ_FIN_VALOR_TRAMO (Codigo, Fecha, Origen, Dias_desde, Dias_hasta, Valor, Tipo) VALUES ('CURVACLP', '2024-07-31', 'RISKAM', 181, 360, 4.95, NULL);
INSERT INTO YQ_FIN_VALOR_TRAMO (Codigo, Fecha, Origen, Dias_desde, Dias_hasta, Valor, Tipo) VALUES ('CURVACLP', '2024-07-31', 'RISKAM', 361, 720, 4.70, NULL);
INSERT INTO YQ_FIN_VALOR_TRAMO (Codigo, Fecha, Origen, Dias_desde, Dias_hasta, Valor, Tipo) VALUES ('CURVACLP', '2024-07-31', 'RISKAM', 721, 1080, 4.60, NULL);
INSERT INTO YQ_FIN_VALOR_TRAMO (Codigo, Fecha, Origen, Dias_desde, Dias_hasta, Valor, Tipo) VALUES ('CURVACLP', '2024-07-31', 'RISKAM', 1081, NULL, 4.55, NULL);
