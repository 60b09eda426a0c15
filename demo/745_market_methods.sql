-- Market methods by investment motive for the CMPC UF bond BCMPC-H, so that each item of the demo
-- purchase 1101 (445_method_holdings.sql), which carries one of these motives, is valued by one
-- method of each family: nominal and market price, price per title, percentage of par, par, par
-- plus market, purchase value, rate at purchase, amortised cost, the recalculated purchase rate
-- and, in the mixed process ("MIXTO"), the present value checked against the market. The time
-- deposit of folio 1102 takes the exchange's rate for its instrument and term.
INSERT INTO YQ_FIN_MET_VALUAC (Proceso, Transaccion, Cartera, Pais, Serie, Instrumento, Emisor, Motivo, Moneda_Instrum, Fecha_Desde, Fecha_Hasta, TIPO_VALUAC, FORMULA_PTE, BASE_PRECIO, MON_IND, ORIGEN, TASA_BASE_TABDESARR, CODIGO_FORMULA_TABDESARR)
VALUES ('MERCADO', NULL, NULL, NULL, 'H', 'BE', 'CMPC', 'M-PRECNOM', NULL, '2020-01-01', NULL, 'PRECNOM', NULL, 100, NULL, 'BOLSA', NULL, NULL);
INSERT INTO YQ_FIN_MET_VALUAC (Proceso, Transaccion, Cartera, Pais, Serie, Instrumento, Emisor, Motivo, Moneda_Instrum, Fecha_Desde, Fecha_Hasta, TIPO_VALUAC, FORMULA_PTE, BASE_PRECIO, MON_IND, ORIGEN, TASA_BASE_TABDESARR, CODIGO_FORMULA_TABDESARR)
VALUES ('MERCADO', NULL, NULL, NULL, 'H', 'BE', 'CMPC', 'M-PRECMER', NULL, '2020-01-01', NULL, 'PRECMERCNR', NULL, 100, NULL, 'BOLSA', NULL, NULL);
INSERT INTO YQ_FIN_MET_VALUAC (Proceso, Transaccion, Cartera, Pais, Serie, Instrumento, Emisor, Motivo, Moneda_Instrum, Fecha_Desde, Fecha_Hasta, TIPO_VALUAC, FORMULA_PTE, BASE_PRECIO, MON_IND, ORIGEN, TASA_BASE_TABDESARR, CODIGO_FORMULA_TABDESARR)
VALUES ('MERCADO', NULL, NULL, NULL, 'H', 'BE', 'CMPC', 'M-PORCPAR', NULL, '2020-01-01', NULL, 'PORCPAR', NULL, 100, NULL, 'BOLSA', NULL, NULL);
INSERT INTO YQ_FIN_MET_VALUAC (Proceso, Transaccion, Cartera, Pais, Serie, Instrumento, Emisor, Motivo, Moneda_Instrum, Fecha_Desde, Fecha_Hasta, TIPO_VALUAC, FORMULA_PTE, BASE_PRECIO, MON_IND, ORIGEN, TASA_BASE_TABDESARR, CODIGO_FORMULA_TABDESARR)
VALUES ('MERCADO', NULL, NULL, NULL, 'H', 'BE', 'CMPC', 'M-PAR', NULL, '2020-01-01', NULL, 'VALORPAR', NULL, NULL, NULL, NULL, NULL, NULL);
INSERT INTO YQ_FIN_MET_VALUAC (Proceso, Transaccion, Cartera, Pais, Serie, Instrumento, Emisor, Motivo, Moneda_Instrum, Fecha_Desde, Fecha_Hasta, TIPO_VALUAC, FORMULA_PTE, BASE_PRECIO, MON_IND, ORIGEN, TASA_BASE_TABDESARR, CODIGO_FORMULA_TABDESARR)
VALUES ('MERCADO', NULL, NULL, NULL, 'H', 'BE', 'CMPC', 'M-PARMERC', NULL, '2020-01-01', NULL, 'PARMASMERC', NULL, NULL, NULL, 'MUL-ORIGEN', NULL, NULL);
INSERT INTO YQ_FIN_MET_VALUAC (Proceso, Transaccion, Cartera, Pais, Serie, Instrumento, Emisor, Motivo, Moneda_Instrum, Fecha_Desde, Fecha_Hasta, TIPO_VALUAC, FORMULA_PTE, BASE_PRECIO, MON_IND, ORIGEN, TASA_BASE_TABDESARR, CODIGO_FORMULA_TABDESARR)
VALUES ('MERCADO', NULL, NULL, NULL, 'H', 'BE', 'CMPC', 'M-VALCPA', NULL, '2020-01-01', NULL, 'VALCPA', NULL, NULL, NULL, NULL, NULL, NULL);
INSERT INTO YQ_FIN_MET_VALUAC (Proceso, Transaccion, Cartera, Pais, Serie, Instrumento, Emisor, Motivo, Moneda_Instrum, Fecha_Desde, Fecha_Hasta, TIPO_VALUAC, FORMULA_PTE, BASE_PRECIO, MON_IND, ORIGEN, TASA_BASE_TABDESARR, CODIGO_FORMULA_TABDESARR)
VALUES ('MERCADO', NULL, NULL, NULL, 'H', 'BE', 'CMPC', 'M-TIRK', NULL, '2020-01-01', NULL, 'TIRK+I (K)', NULL, NULL, NULL, NULL, NULL, NULL);
INSERT INTO YQ_FIN_MET_VALUAC (Proceso, Transaccion, Cartera, Pais, Serie, Instrumento, Emisor, Motivo, Moneda_Instrum, Fecha_Desde, Fecha_Hasta, TIPO_VALUAC, FORMULA_PTE, BASE_PRECIO, MON_IND, ORIGEN, TASA_BASE_TABDESARR, CODIGO_FORMULA_TABDESARR)
VALUES ('MERCADO', NULL, NULL, NULL, 'H', 'BE', 'CMPC', 'M-AC', NULL, '2020-01-01', NULL, 'AC+INT+PL', NULL, NULL, NULL, NULL, NULL, NULL);
INSERT INTO YQ_FIN_MET_VALUAC (Proceso, Transaccion, Cartera, Pais, Serie, Instrumento, Emisor, Motivo, Moneda_Instrum, Fecha_Desde, Fecha_Hasta, TIPO_VALUAC, FORMULA_PTE, BASE_PRECIO, MON_IND, ORIGEN, TASA_BASE_TABDESARR, CODIGO_FORMULA_TABDESARR)
VALUES ('MERCADO', NULL, NULL, NULL, 'H', 'BE', 'CMPC', 'M-RECTIR', NULL, '2020-01-01', NULL, 'REC-TIRCPA', NULL, NULL, NULL, NULL, NULL, NULL);
INSERT INTO YQ_FIN_MET_VALUAC (Proceso, Transaccion, Cartera, Pais, Serie, Instrumento, Emisor, Motivo, Moneda_Instrum, Fecha_Desde, Fecha_Hasta, TIPO_VALUAC, FORMULA_PTE, BASE_PRECIO, MON_IND, ORIGEN, TASA_BASE_TABDESARR, CODIGO_FORMULA_TABDESARR)
VALUES ('MIXTO', NULL, NULL, NULL, 'H', 'BE', 'CMPC', 'M-AJUSTE', NULL, '2020-01-01', NULL, 'AJUST-VAL', NULL, 5, NULL, NULL, NULL, NULL);
INSERT INTO YQ_FIN_MET_VALUAC (Proceso, Transaccion, Cartera, Pais, Serie, Instrumento, Emisor, Motivo, Moneda_Instrum, Fecha_Desde, Fecha_Hasta, TIPO_VALUAC, FORMULA_PTE, BASE_PRECIO, MON_IND, ORIGEN, TASA_BASE_TABDESARR, CODIGO_FORMULA_TABDESARR)
VALUES ('MERCADO', NULL, NULL, NULL, 'H', 'BE', 'CMPC', 'M-PRECTIT', NULL, '2020-01-01', NULL, 'PRECTITULO', NULL, 1, 'UF', 'BOLSA', NULL, NULL);
INSERT INTO YQ_FIN_MET_VALUAC (Proceso, Transaccion, Cartera, Pais, Serie, Instrumento, Emisor, Motivo, Moneda_Instrum, Fecha_Desde, Fecha_Hasta, TIPO_VALUAC, FORMULA_PTE, BASE_PRECIO, MON_IND, ORIGEN, TASA_BASE_TABDESARR, CODIGO_FORMULA_TABDESARR)
VALUES ('MERCADO', NULL, NULL, NULL, NULL, 'DPF', NULL, 'M-TASAINST', NULL, '2020-01-01', NULL, 'TASAINST', NULL, NULL, NULL, 'BOLSA', NULL, NULL);

-- The exchange's price of BCMPC-H per 100 of nominal on Friday 28 June 2024.
INSERT INTO YQ_FIN_PREC_MERCAD (Codigo_Nemotecnico, Fecha, Origen, Valor, Tipo) VALUES ('BCMPC-H', '2024-06-28', 'BOLSA', 98.75, 'PRECIO');
-- Its price per title of one UF of nominal that day.
INSERT INTO YQ_FIN_PREC_TITULO (Codigo_Nemotecnico, Fecha, Origen, Valor) VALUES ('BCMPC-H', '2024-06-28', 'BOLSA', 0.9875);

-- The UF of the October 2023 coupon, paid on Friday 29 September, from which the amortised cost of
-- a January purchase accrues, of the April 2024 coupon and of the purchase day.
INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad, Valor_Moneda, Tipo) VALUES ('UF', 'BC', 'CLP', '2023-09-29', 36186.07, NULL);
INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad, Valor_Moneda, Tipo) VALUES ('UF', 'BC', 'CLP', '2023-10-01', 36197.53, NULL);
INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad, Valor_Moneda, Tipo) VALUES ('UF', 'BC', 'CLP', '2024-04-01', 37093.52, NULL);
INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad, Valor_Moneda, Tipo) VALUES ('UF', 'BC', 'CLP', '2024-01-02', 36790.21, NULL);

-- Time deposits have no descriptor: their single coupon is valued at par on the balance and at
-- present value with the market's rate.
UPDATE YQ_FIN_INSTRUM SET COD_CALC_PAR_INS = 'PARDESC', COD_CALC_PTE_INS = 'PTEFIJA' WHERE Cod_Instrumento = 'DPF';
