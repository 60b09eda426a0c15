-- Valuation methods of the market valuation ("MERCADO"): the life reserves (VIDA01) at the
-- purchase rate, the unit-linked portfolio (CUI01) at the market rate of any source, and the other
-- portfolios by instrument: Central Bank UF bonds at the exchange's market rate (a percentage of
-- par until 2022), the CMPC dollar bond at the risk vendor's price per 100 of nominal, the
-- BancoEstado bank bond at present value with the margin formula, shares at their closing price in
-- pesos, and anything else at the market rate of any source. The present-value process
-- ("PRESENTE") discounts every position at its own rate.
INSERT INTO YQ_FIN_MET_VALUAC (Proceso, Transaccion, Cartera, Pais, Serie, Instrumento, Emisor, Motivo, Moneda_Instrum, Fecha_Desde, Fecha_Hasta, TIPO_VALUAC, FORMULA_PTE, BASE_PRECIO, MON_IND, ORIGEN, TASA_BASE_TABDESARR, CODIGO_FORMULA_TABDESARR)
VALUES ('MERCADO', NULL, 'VIDA01', NULL, NULL, NULL, NULL, NULL, NULL, '2020-01-01', NULL, 'TIRK (C)', NULL, NULL, NULL, NULL, NULL, NULL);
INSERT INTO YQ_FIN_MET_VALUAC (Proceso, Transaccion, Cartera, Pais, Serie, Instrumento, Emisor, Motivo, Moneda_Instrum, Fecha_Desde, Fecha_Hasta, TIPO_VALUAC, FORMULA_PTE, BASE_PRECIO, MON_IND, ORIGEN, TASA_BASE_TABDESARR, CODIGO_FORMULA_TABDESARR)
VALUES ('MERCADO', NULL, 'CUI01', NULL, NULL, NULL, NULL, NULL, NULL, '2020-01-01', NULL, 'TASAMERC', NULL, NULL, NULL, 'MUL-ORIGEN', NULL, NULL);
INSERT INTO YQ_FIN_MET_VALUAC (Proceso, Transaccion, Cartera, Pais, Serie, Instrumento, Emisor, Motivo, Moneda_Instrum, Fecha_Desde, Fecha_Hasta, TIPO_VALUAC, FORMULA_PTE, BASE_PRECIO, MON_IND, ORIGEN, TASA_BASE_TABDESARR, CODIGO_FORMULA_TABDESARR)
VALUES ('MERCADO', NULL, NULL, NULL, NULL, 'BCU', 'BCENTRAL', NULL, 'UF', '2020-01-01', '2022-12-31', 'PORCPAR', NULL, 100, NULL, 'BOLSA', NULL, NULL);
INSERT INTO YQ_FIN_MET_VALUAC (Proceso, Transaccion, Cartera, Pais, Serie, Instrumento, Emisor, Motivo, Moneda_Instrum, Fecha_Desde, Fecha_Hasta, TIPO_VALUAC, FORMULA_PTE, BASE_PRECIO, MON_IND, ORIGEN, TASA_BASE_TABDESARR, CODIGO_FORMULA_TABDESARR)
VALUES ('MERCADO', NULL, NULL, NULL, NULL, 'BCU', 'BCENTRAL', NULL, 'UF', '2023-01-01', NULL, 'TASAMERC', NULL, NULL, NULL, 'BOLSA', NULL, NULL);
INSERT INTO YQ_FIN_MET_VALUAC (Proceso, Transaccion, Cartera, Pais, Serie, Instrumento, Emisor, Motivo, Moneda_Instrum, Fecha_Desde, Fecha_Hasta, TIPO_VALUAC, FORMULA_PTE, BASE_PRECIO, MON_IND, ORIGEN, TASA_BASE_TABDESARR, CODIGO_FORMULA_TABDESARR)
VALUES ('MERCADO', NULL, NULL, NULL, 'U', 'BE', 'CMPC', NULL, 'USD', '2020-01-01', NULL, 'PRECMERC', NULL, 100, 'USD', 'RISKAM', NULL, NULL);
INSERT INTO YQ_FIN_MET_VALUAC (Proceso, Transaccion, Cartera, Pais, Serie, Instrumento, Emisor, Motivo, Moneda_Instrum, Fecha_Desde, Fecha_Hasta, TIPO_VALUAC, FORMULA_PTE, BASE_PRECIO, MON_IND, ORIGEN, TASA_BASE_TABDESARR, CODIGO_FORMULA_TABDESARR)
VALUES ('MERCADO', NULL, NULL, NULL, NULL, 'BB', 'BESTADO', NULL, NULL, '2021-09-01', NULL, 'PRESENTE', 'PTEMARG', NULL, NULL, NULL, NULL, NULL);
INSERT INTO YQ_FIN_MET_VALUAC (Proceso, Transaccion, Cartera, Pais, Serie, Instrumento, Emisor, Motivo, Moneda_Instrum, Fecha_Desde, Fecha_Hasta, TIPO_VALUAC, FORMULA_PTE, BASE_PRECIO, MON_IND, ORIGEN, TASA_BASE_TABDESARR, CODIGO_FORMULA_TABDESARR)
VALUES ('MERCADO', NULL, NULL, NULL, NULL, 'ACC', NULL, NULL, 'CLP', '2020-01-01', NULL, 'PRECTITULO', NULL, 1, 'CLP', 'CIERRE', NULL, NULL);
INSERT INTO YQ_FIN_MET_VALUAC (Proceso, Transaccion, Cartera, Pais, Serie, Instrumento, Emisor, Motivo, Moneda_Instrum, Fecha_Desde, Fecha_Hasta, TIPO_VALUAC, FORMULA_PTE, BASE_PRECIO, MON_IND, ORIGEN, TASA_BASE_TABDESARR, CODIGO_FORMULA_TABDESARR)
VALUES ('MERCADO', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '2020-01-01', NULL, 'TASAMERC', NULL, NULL, NULL, 'MUL-ORIGEN', NULL, NULL);
INSERT INTO YQ_FIN_MET_VALUAC (Proceso, Transaccion, Cartera, Pais, Serie, Instrumento, Emisor, Motivo, Moneda_Instrum, Fecha_Desde, Fecha_Hasta, TIPO_VALUAC, FORMULA_PTE, BASE_PRECIO, MON_IND, ORIGEN, TASA_BASE_TABDESARR, CODIGO_FORMULA_TABDESARR)
VALUES ('PRESENTE', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '2020-01-01', NULL, 'PRESENTE', NULL, NULL, NULL, NULL, NULL, NULL);
