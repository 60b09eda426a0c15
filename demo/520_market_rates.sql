-- Market rates of the demo tickers in the demo week, from the stock exchange ("BOLSA"); the risk
-- vendor ("RISKAM") also priced the Central Bank bond on Friday 28 June.
INSERT INTO YQ_FIN_TASA_MERCAD (Codigo_Nemotecnico, Fecha, Origen, Valor, Tipo) VALUES ('BCU0300130', '2024-06-24', 'BOLSA', 2.38, 'TIR');
INSERT INTO YQ_FIN_TASA_MERCAD (Codigo_Nemotecnico, Fecha, Origen, Valor, Tipo) VALUES ('BCU0300130', '2024-06-25', 'BOLSA', 2.36, 'TIR');
INSERT INTO YQ_FIN_TASA_MERCAD (Codigo_Nemotecnico, Fecha, Origen, Valor, Tipo) VALUES ('BCU0300130', '2024-06-26', 'BOLSA', 2.37, 'TIR');
INSERT INTO YQ_FIN_TASA_MERCAD (Codigo_Nemotecnico, Fecha, Origen, Valor, Tipo) VALUES ('BCU0300130', '2024-06-27', 'BOLSA', 2.34, 'TIR');
INSERT INTO YQ_FIN_TASA_MERCAD (Codigo_Nemotecnico, Fecha, Origen, Valor, Tipo) VALUES ('BCU0300130', '2024-06-28', 'BOLSA', 2.33, 'TIR');
INSERT INTO YQ_FIN_TASA_MERCAD (Codigo_Nemotecnico, Fecha, Origen, Valor, Tipo) VALUES ('BCU0300130', '2024-06-28', 'RISKAM', 2.35, 'TIR');
INSERT INTO YQ_FIN_TASA_MERCAD (Codigo_Nemotecnico, Fecha, Origen, Valor, Tipo) VALUES ('FNBES-160125', '2024-06-26', 'BOLSA', 5.70, 'TIR');
INSERT INTO YQ_FIN_TASA_MERCAD (Codigo_Nemotecnico, Fecha, Origen, Valor, Tipo) VALUES ('FNBES-160125', '2024-06-28', 'BOLSA', 5.66, 'TIR');

-- Rates outside these ranges are rejected by the rate search: any Central Bank UF bond, and the
-- BancoEstado deposit in particular.
INSERT INTO YQ_FIN_RANGO_TASA (Instrumento, Nemotecnico, Fecha_Desde, Fecha_Hasta, Valor_Inicial, Valor_Final) VALUES ('BCU', ' ', '2020-01-01', NULL, 0.5, 6.0);
INSERT INTO YQ_FIN_RANGO_TASA (Instrumento, Nemotecnico, Fecha_Desde, Fecha_Hasta, Valor_Inicial, Valor_Final) VALUES ('DPF', 'FNBES-160125', '2024-05-10', NULL, 3.0, 9.0);

-- The time-deposit curve of 28 June 2024 by days to maturity, used when a deposit has no rate.
INSERT INTO YQ_FIN_FECHA_TRAMO (Codigo, Origen, Fecha, Unidad_Medida) VALUES ('DPF', 'BOLSA', '2024-05-31', 'DIA');
INSERT INTO YQ_FIN_FECHA_TRAMO (Codigo, Origen, Fecha, Unidad_Medida) VALUES ('DPF', 'BOLSA', '2024-06-28', 'DIA');
INSERT INTO YQ_FIN_VALOR_TRAMO (Codigo, Fecha, Origen, Dias_desde, Dias_hasta, Valor, Tipo) VALUES ('DPF', '2024-05-31', 'BOLSA', 0, 90, 5.92, 'TIR');
INSERT INTO YQ_FIN_VALOR_TRAMO (Codigo, Fecha, Origen, Dias_desde, Dias_hasta, Valor, Tipo) VALUES ('DPF', '2024-05-31', 'BOLSA', 91, 365, 5.71, 'TIR');
INSERT INTO YQ_FIN_VALOR_TRAMO (Codigo, Fecha, Origen, Dias_desde, Dias_hasta, Valor, Tipo) VALUES ('DPF', '2024-06-28', 'BOLSA', 0, 90, 5.84, 'TIR');
INSERT INTO YQ_FIN_VALOR_TRAMO (Codigo, Fecha, Origen, Dias_desde, Dias_hasta, Valor, Tipo) VALUES ('DPF', '2024-06-28', 'BOLSA', 91, 180, 5.72, 'TIR');
INSERT INTO YQ_FIN_VALOR_TRAMO (Codigo, Fecha, Origen, Dias_desde, Dias_hasta, Valor, Tipo) VALUES ('DPF', '2024-06-28', 'BOLSA', 181, 365, 5.58, 'TIR');

-- Month-end TIR MRA curves of recognition bonds, by days to maturity.
INSERT INTO YQ_FIN_VALOR_TRAMO (Codigo, Fecha, Origen, Dias_desde, Dias_hasta, Valor, Tipo) VALUES ('TIRMRA', '2024-05-31', 'BOLSA', 0, 365, 2.95, 'TIR');
INSERT INTO YQ_FIN_VALOR_TRAMO (Codigo, Fecha, Origen, Dias_desde, Dias_hasta, Valor, Tipo) VALUES ('TIRMRA', '2024-05-31', 'BOLSA', 366, 1825, 2.71, 'TIR');
INSERT INTO YQ_FIN_VALOR_TRAMO (Codigo, Fecha, Origen, Dias_desde, Dias_hasta, Valor, Tipo) VALUES ('TIRMRA', '2024-05-31', 'BOLSA', 1826, 9999, 2.58, 'TIR');
INSERT INTO YQ_FIN_VALOR_TRAMO (Codigo, Fecha, Origen, Dias_desde, Dias_hasta, Valor, Tipo) VALUES ('TIRMRA', '2024-06-30', 'BOLSA', 0, 365, 2.91, 'TIR');
INSERT INTO YQ_FIN_VALOR_TRAMO (Codigo, Fecha, Origen, Dias_desde, Dias_hasta, Valor, Tipo) VALUES ('TIRMRA', '2024-06-30', 'BOLSA', 366, 1825, 2.68, 'TIR');
INSERT INTO YQ_FIN_VALOR_TRAMO (Codigo, Fecha, Origen, Dias_desde, Dias_hasta, Valor, Tipo) VALUES ('TIRMRA', '2024-06-30', 'BOLSA', 1826, 9999, 2.55, 'TIR');
INSERT INTO YQ_FIN_VALOR_TRAMO (Codigo, Fecha, Origen, Dias_desde, Dias_hasta, Valor, Tipo) VALUES ('TIRMRA2', '2024-05-31', 'BOLSA', 0, 9999, 2.52, 'TIR');
INSERT INTO YQ_FIN_VALOR_TRAMO (Codigo, Fecha, Origen, Dias_desde, Dias_hasta, Valor, Tipo) VALUES ('TIRMRA2', '2024-06-30', 'BOLSA', 0, 9999, 2.49, 'TIR');

-- Dollar forward points against the peso on 28 June 2024, by days to the forward's maturity.
INSERT INTO YQ_SYS_VAL_TRAMO (Cod_Moneda, Tipo_Paridad, Moneda_Paridad, Origen, Fecha, Dias_Desde, Dias_Hasta, Valor) VALUES ('USD', 'BC', 'CLP', 'VALORIZA', '2024-06-28', 1, 30, 2.15);
INSERT INTO YQ_SYS_VAL_TRAMO (Cod_Moneda, Tipo_Paridad, Moneda_Paridad, Origen, Fecha, Dias_Desde, Dias_Hasta, Valor) VALUES ('USD', 'BC', 'CLP', 'VALORIZA', '2024-06-28', 31, 90, 6.40);
INSERT INTO YQ_SYS_VAL_TRAMO (Cod_Moneda, Tipo_Paridad, Moneda_Paridad, Origen, Fecha, Dias_Desde, Dias_Hasta, Valor) VALUES ('USD', 'BC', 'CLP', 'VALORIZA', '2024-06-28', 120, 180, 12.90);
