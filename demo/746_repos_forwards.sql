-- Repos and currency forwards. Repos earn a monthly simple rate on 30-day months ("PACTO30",
-- percent per 30 days, exact days). The dollar forward against the peso values at the spot rate
-- plus the forward points of the risk vendor ("VALORIZA", in 520_market_rates.sql).
INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Descripcion_Moneda, Tipo_Moneda, nacion_moneda, Unidad_Conversion, TIPO_UNI_VARIACION, UNIDAD_MEDIDA_MON)
VALUES ('PACTO30', 'Tasa de Pactos 30 días', 'T', 'CL', 'PACTO30', 'TIEMPO', 'DIA');
INSERT INTO YQ_FIN_TASA_BASE (cod_tasa_base, DIAS_BASE_TASA, TIPO_INTERES_TASA, BASE_MENSUAL_TASA, VIGENCIA_VALOR, VIGENCIA_MESES, TIPO_CALCULO_DIAS) VALUES ('PACTO30', 30, 'S', 30, 0, 0, 'EXACTOS');
INSERT INTO YQ_FIN_TASA_CONVER (Cod_Tasa_Base, Tipo, Periodo_Pago, Anualidad, Base_Porcentual, Tasa_Equiv) VALUES ('PACTO30', 'NOMINAL', 1, 'N', 100, NULL);

INSERT INTO YQ_FIN_INSTRUM (Cod_Instrumento, Nom_Instrumento, Tipo_Instrumento, Tip_Tas_Valor_PAR, Tip_Tas_Valor_PTE, SI_NO_DESCRIPTOR, COD_CALC_PAR_INS, COD_CALC_PTE_INS)
VALUES ('FW-USDCLP', 'Forward Dólar / Peso', 'FW', 'TIR', 'TIR', 'N', NULL, NULL);
INSERT INTO YQ_FIN_MET_VALUAC (Proceso, Transaccion, Cartera, Pais, Serie, Instrumento, Emisor, Motivo, Moneda_Instrum, Fecha_Desde, Fecha_Hasta, TIPO_VALUAC, FORMULA_PTE, BASE_PRECIO, MON_IND, ORIGEN, TASA_BASE_TABDESARR, CODIGO_FORMULA_TABDESARR)
VALUES ('MERCADO', NULL, NULL, NULL, NULL, 'FW-USDCLP', NULL, NULL, NULL, '2020-01-01', NULL, 'FW TC+FX', NULL, NULL, NULL, 'VALORIZA', NULL, NULL);
