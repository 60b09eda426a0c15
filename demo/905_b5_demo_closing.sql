-- File B5 at the demo closing of 28 June 2024 (portfolio VIDA01): the supervisor's B5 types of the
-- foreign share (AAPL, instrument ACE) and of the foreign fund (ISHEMERG, instrument CFIE), so that
-- the read step gives them their type-3 rows.
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SVS-1835', 'B5', 'ACE', '2000-01-01', NULL, 'ACE');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SVS-1835', 'B5', 'CFIE', '2000-01-01', NULL, 'CFME');
-- The foreign fund's underlying and segment, which its type-3 row reports.
INSERT INTO YQ_FIN_NEM_DATADI_UNI (Nemotecnico, Cartera, Tipo_Dato, Fecha_Desde, Fecha_Hasta, Valor) VALUES ('ISHEMERG', '', 'SUBYACB2', '2020-01-01', NULL, 'RV');
INSERT INTO YQ_FIN_NEM_DATADI_UNI (Nemotecnico, Cartera, Tipo_Dato, Fecha_Desde, Fecha_Hasta, Valor) VALUES ('ISHEMERG', '', 'SEG-FONDO', '2020-01-01', NULL, 'AC');
-- Both are listed with stock-exchange presence.
INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('X', 'NEMRVAR', 'AAPL', 'PRESBURSA', 9031);
INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('X', 'NEMRVAR', 'ISHEMERG', 'PRESBURSA', 9031);
