-- A recognition bond of the pension reform: no descriptor, its dates are in its ticker. AL65150330
-- is of kind "B", issued in June 1985 and maturing on 15 March 2030; it is valued at the TIR MRA
-- curves of 520_market_rates.sql (band from 1826 days in the demo week).
INSERT INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Juridico_Natural, Razon_Social_Pat, Nombre_Fanta_Mat, Nombres, Credencial)
VALUES ('IPS', 'J', 'Instituto de Previsión Social', 'IPS', NULL, '61979440-0');
INSERT INTO YQ_SYS_ID_TIPO (Codigo_Identidad, Tipo_Empresa, Fecha_Desde, Fecha_Hasta) VALUES ('IPS', 'EMI', '2000-01-01', NULL);

INSERT INTO YQ_FIN_INSTRUM (Cod_Instrumento, Nom_Instrumento, Tipo_Instrumento, Tip_Tas_Valor_PAR, Tip_Tas_Valor_PTE, SI_NO_DESCRIPTOR)
VALUES ('BR', 'Bonos de Reconocimiento', 'RF', 'TIR', 'TIR', 'N');
INSERT INTO YQ_FIN_NEM_RFIJA (Codigo_Nemotecnico, Fecha_Vig, Codigo_Identidad, Codigo_Instrumento, Serie, Fecha_Emision, Fecha_Vencimiento, Emision_Implicita, Cupones_Cortados)
VALUES ('AL65150330', '1985-06-01', 'IPS', 'BR', 'AL65150330', '1985-06-01', '2030-03-15', 'N', 0);

