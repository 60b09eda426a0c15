-- Date treatments of the floating formulas and of the coupon ranges.
INSERT INTO YQ_SYS_TRATAM (Codigo_Tratam, Cantidad, Unidad, Habiles, Antes_Despues, Referencia, Codigo_Pais, Dia, Condicion_Mes_Siguiente) VALUES ('CALC', 0, 'DIA', 'N', 'D', 'FECCALC', 'CL', 0, 'N');
INSERT INTO YQ_SYS_TRATAM (Codigo_Tratam, Cantidad, Unidad, Habiles, Antes_Despues, Referencia, Codigo_Pais, Dia, Condicion_Mes_Siguiente) VALUES ('CALC+1A', 1, 'ANO', 'N', 'D', 'FECCALC', 'CL', 0, 'N');
INSERT INTO YQ_SYS_TRATAM (Codigo_Tratam, Cantidad, Unidad, Habiles, Antes_Despues, Referencia, Codigo_Pais, Dia, Condicion_Mes_Siguiente) VALUES ('INIPER', 0, 'DIA', 'N', 'D', 'FECINIPER', 'CL', 0, 'N');
INSERT INTO YQ_SYS_TRATAM (Codigo_Tratam, Cantidad, Unidad, Habiles, Antes_Despues, Referencia, Codigo_Pais, Dia, Condicion_Mes_Siguiente) VALUES ('VCTPER', 0, 'DIA', 'N', 'D', 'FECVCTPER', 'CL', 0, 'N');
INSERT INTO YQ_SYS_TRATAM (Codigo_Tratam, Cantidad, Unidad, Habiles, Antes_Despues, Referencia, Codigo_Pais, Dia, Condicion_Mes_Siguiente) VALUES ('INIPER-2H', 2, 'DIA', 'S', 'A', 'FECINIPER', 'CL', 0, 'N');

-- Central Bank UF bonds pay on the next business day when a coupon falls on a weekend or holiday.
INSERT INTO YQ_FIN_DIAS_EFEC_PAGO (Codigo_Pais, Codigo_Emisor, Codigo_Instrumento, Serie, Nemotecnico, Fecha_Desde, Fecha_Hasta, Cantidad, Unidad, Habiles, Antes_Despues, Item_Afecta)
VALUES ('CL', NULL, 'BCU', NULL, NULL, '2020-01-01', NULL, 0, 'DIA', 'S', 'D', 'PAGO');

-- A market rate may be taken from up to three business days back; currency conversions on a
-- weekend or holiday use the previous business day.
INSERT INTO YQ_FIN_PROY_PRECIOS (Tipo_Proceso, Cantidad, Unidad, Antes_Despues) VALUES ('GESTION', 3, 'DIA', 'A');
INSERT INTO YQ_FIN_PROY_PRECIOS (Tipo_Proceso, Cantidad, Unidad, Antes_Despues) VALUES ('MON-HABIL', 1, 'DIA', 'A');

-- The valuation recomputes floating purchase rates; forward points are interpolated between bands.
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('CALC_TIR', 'TAS_FLOT', 'ACTIVO');
INSERT INTO YQ_SYS_TRAN_IMPLIC (Codigo_Transaccion, Implicancia) VALUES ('FORWARD', 'INTERPOLAC');
