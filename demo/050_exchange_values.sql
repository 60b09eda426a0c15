-- Last week of June 2024, in CLP, parity type BC (Central Bank).
-- UF grows daily by the May CPI (0.3 %) spread geometrically over 10 June to 9 July.
INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad, Valor_Moneda, Tipo) VALUES ('UF', 'BC', 'CLP', '2024-06-24', 37549.36, NULL);
INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad, Valor_Moneda, Tipo) VALUES ('UF', 'BC', 'CLP', '2024-06-25', 37553.11, NULL);
INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad, Valor_Moneda, Tipo) VALUES ('UF', 'BC', 'CLP', '2024-06-26', 37556.86, NULL);
INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad, Valor_Moneda, Tipo) VALUES ('UF', 'BC', 'CLP', '2024-06-27', 37560.61, NULL);
INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad, Valor_Moneda, Tipo) VALUES ('UF', 'BC', 'CLP', '2024-06-28', 37564.36, NULL);
INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad, Valor_Moneda, Tipo) VALUES ('UF', 'BC', 'CLP', '2024-06-29', 37568.11, NULL);
INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad, Valor_Moneda, Tipo) VALUES ('UF', 'BC', 'CLP', '2024-06-30', 37571.86, NULL);

-- The observed dollar is published on business days; the weekend keeps Friday's value so that a
-- month-end conversion on Sunday 30 June finds one.
INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad, Valor_Moneda, Tipo) VALUES ('USD', 'BC', 'CLP', '2024-06-24', 928.25, NULL);
INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad, Valor_Moneda, Tipo) VALUES ('USD', 'BC', 'CLP', '2024-06-25', 931.40, NULL);
INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad, Valor_Moneda, Tipo) VALUES ('USD', 'BC', 'CLP', '2024-06-26', 936.12, NULL);
INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad, Valor_Moneda, Tipo) VALUES ('USD', 'BC', 'CLP', '2024-06-27', 944.55, NULL);
INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad, Valor_Moneda, Tipo) VALUES ('USD', 'BC', 'CLP', '2024-06-28', 943.17, NULL);
INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad, Valor_Moneda, Tipo) VALUES ('USD', 'BC', 'CLP', '2024-06-29', 943.17, NULL);
INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad, Valor_Moneda, Tipo) VALUES ('USD', 'BC', 'CLP', '2024-06-30', 943.17, NULL);
