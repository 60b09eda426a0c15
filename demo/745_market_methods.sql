-- Market methods by investment motive for the CMPC UF bond BCMPC-H, so that a holding of it
-- carrying one of these motives is valued by one method of each family: nominal and market price,
-- percentage of par, par, par plus market, purchase value, rate at purchase, amortised cost, the
-- recalculated purchase rate and, in the mixed process ("MIXTO"), the present value checked
-- against the market. The demo holdings carry no motive yet, so their methods do not change.
-- The methods of the motives, for this series only.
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

-- The exchange's price of BCMPC-H per 100 of nominal on Friday 28 June 2024.
INSERT INTO YQ_FIN_PREC_MERCAD (Codigo_Nemotecnico, Fecha, Origen, Valor, Tipo) VALUES ('BCMPC-H', '2024-06-28', 'BOLSA', 98.75, 'PRECIO');
