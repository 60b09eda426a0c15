-- Month-end market rates of the demo bonds from January to May 2024 (the stock exchange, "BOLSA"),
-- and the demo week of the CMPC and BancoEstado bonds. The CMPC UF bond BCMPC-H was not traded on
-- 27 and 28 June: a market valuation on the 28th takes its rate of the 26th, within the three
-- business days the management rule ("GESTION") looks back.
INSERT INTO YQ_FIN_TASA_MERCAD (Codigo_Nemotecnico, Fecha, Origen, Valor, Tipo) VALUES ('BCU0300130', '2024-01-31', 'BOLSA', 2.52, 'TIR');
INSERT INTO YQ_FIN_TASA_MERCAD (Codigo_Nemotecnico, Fecha, Origen, Valor, Tipo) VALUES ('BCU0300130', '2024-02-29', 'BOLSA', 2.47, 'TIR');
INSERT INTO YQ_FIN_TASA_MERCAD (Codigo_Nemotecnico, Fecha, Origen, Valor, Tipo) VALUES ('BCU0300130', '2024-03-28', 'BOLSA', 2.44, 'TIR');
INSERT INTO YQ_FIN_TASA_MERCAD (Codigo_Nemotecnico, Fecha, Origen, Valor, Tipo) VALUES ('BCU0300130', '2024-04-30', 'BOLSA', 2.41, 'TIR');
INSERT INTO YQ_FIN_TASA_MERCAD (Codigo_Nemotecnico, Fecha, Origen, Valor, Tipo) VALUES ('BCU0300130', '2024-05-31', 'BOLSA', 2.39, 'TIR');
INSERT INTO YQ_FIN_TASA_MERCAD (Codigo_Nemotecnico, Fecha, Origen, Valor, Tipo) VALUES ('BCMPC-H', '2024-01-31', 'BOLSA', 3.18, 'TIR');
INSERT INTO YQ_FIN_TASA_MERCAD (Codigo_Nemotecnico, Fecha, Origen, Valor, Tipo) VALUES ('BCMPC-H', '2024-02-29', 'BOLSA', 3.15, 'TIR');
INSERT INTO YQ_FIN_TASA_MERCAD (Codigo_Nemotecnico, Fecha, Origen, Valor, Tipo) VALUES ('BCMPC-H', '2024-03-28', 'BOLSA', 3.11, 'TIR');
INSERT INTO YQ_FIN_TASA_MERCAD (Codigo_Nemotecnico, Fecha, Origen, Valor, Tipo) VALUES ('BCMPC-H', '2024-04-30', 'BOLSA', 3.09, 'TIR');
INSERT INTO YQ_FIN_TASA_MERCAD (Codigo_Nemotecnico, Fecha, Origen, Valor, Tipo) VALUES ('BCMPC-H', '2024-05-31', 'BOLSA', 3.06, 'TIR');
INSERT INTO YQ_FIN_TASA_MERCAD (Codigo_Nemotecnico, Fecha, Origen, Valor, Tipo) VALUES ('BCMPC-H', '2024-06-24', 'BOLSA', 3.04, 'TIR');
INSERT INTO YQ_FIN_TASA_MERCAD (Codigo_Nemotecnico, Fecha, Origen, Valor, Tipo) VALUES ('BCMPC-H', '2024-06-25', 'BOLSA', 3.03, 'TIR');
INSERT INTO YQ_FIN_TASA_MERCAD (Codigo_Nemotecnico, Fecha, Origen, Valor, Tipo) VALUES ('BCMPC-H', '2024-06-26', 'BOLSA', 3.02, 'TIR');
INSERT INTO YQ_FIN_TASA_MERCAD (Codigo_Nemotecnico, Fecha, Origen, Valor, Tipo) VALUES ('BEST-D', '2024-01-31', 'BOLSA', 5.35, 'TIR');
INSERT INTO YQ_FIN_TASA_MERCAD (Codigo_Nemotecnico, Fecha, Origen, Valor, Tipo) VALUES ('BEST-D', '2024-02-29', 'BOLSA', 5.31, 'TIR');
INSERT INTO YQ_FIN_TASA_MERCAD (Codigo_Nemotecnico, Fecha, Origen, Valor, Tipo) VALUES ('BEST-D', '2024-03-28', 'BOLSA', 5.28, 'TIR');
INSERT INTO YQ_FIN_TASA_MERCAD (Codigo_Nemotecnico, Fecha, Origen, Valor, Tipo) VALUES ('BEST-D', '2024-04-30', 'BOLSA', 5.26, 'TIR');
INSERT INTO YQ_FIN_TASA_MERCAD (Codigo_Nemotecnico, Fecha, Origen, Valor, Tipo) VALUES ('BEST-D', '2024-05-31', 'BOLSA', 5.22, 'TIR');
INSERT INTO YQ_FIN_TASA_MERCAD (Codigo_Nemotecnico, Fecha, Origen, Valor, Tipo) VALUES ('BEST-D', '2024-06-28', 'BOLSA', 5.19, 'TIR');

-- Prices per 100 of nominal of the CMPC dollar bond from the risk vendor ("RISKAM"), at the month
-- ends and in the demo week; none on Friday 28 June, so a search back answers with the 27th.
INSERT INTO YQ_FIN_PREC_MERCAD (Codigo_Nemotecnico, Fecha, Origen, Valor, Tipo) VALUES ('BCMPC-U', '2024-01-31', 'RISKAM', 97.85, 'PRECIO');
INSERT INTO YQ_FIN_PREC_MERCAD (Codigo_Nemotecnico, Fecha, Origen, Valor, Tipo) VALUES ('BCMPC-U', '2024-02-29', 'RISKAM', 98.02, 'PRECIO');
INSERT INTO YQ_FIN_PREC_MERCAD (Codigo_Nemotecnico, Fecha, Origen, Valor, Tipo) VALUES ('BCMPC-U', '2024-03-28', 'RISKAM', 98.10, 'PRECIO');
INSERT INTO YQ_FIN_PREC_MERCAD (Codigo_Nemotecnico, Fecha, Origen, Valor, Tipo) VALUES ('BCMPC-U', '2024-04-30', 'RISKAM', 97.94, 'PRECIO');
INSERT INTO YQ_FIN_PREC_MERCAD (Codigo_Nemotecnico, Fecha, Origen, Valor, Tipo) VALUES ('BCMPC-U', '2024-05-31', 'RISKAM', 98.26, 'PRECIO');
INSERT INTO YQ_FIN_PREC_MERCAD (Codigo_Nemotecnico, Fecha, Origen, Valor, Tipo) VALUES ('BCMPC-U', '2024-06-24', 'RISKAM', 98.31, 'PRECIO');
INSERT INTO YQ_FIN_PREC_MERCAD (Codigo_Nemotecnico, Fecha, Origen, Valor, Tipo) VALUES ('BCMPC-U', '2024-06-25', 'RISKAM', 98.35, 'PRECIO');
INSERT INTO YQ_FIN_PREC_MERCAD (Codigo_Nemotecnico, Fecha, Origen, Valor, Tipo) VALUES ('BCMPC-U', '2024-06-26', 'RISKAM', 98.29, 'PRECIO');
INSERT INTO YQ_FIN_PREC_MERCAD (Codigo_Nemotecnico, Fecha, Origen, Valor, Tipo) VALUES ('BCMPC-U', '2024-06-27', 'RISKAM', 98.40, 'PRECIO');

-- Closing unit prices of CMPC shares ("CIERRE"): the month ends and the demo week. The exchange
-- published 0 on 25 June (no trade): the unit-price reader passes over it.
INSERT INTO YQ_FIN_PREC_TITULO (Codigo_Nemotecnico, Fecha, Origen, Valor) VALUES ('CMPC', '2024-01-31', 'CIERRE', 1790.40);
INSERT INTO YQ_FIN_PREC_TITULO (Codigo_Nemotecnico, Fecha, Origen, Valor) VALUES ('CMPC', '2024-02-29', 'CIERRE', 1805.00);
INSERT INTO YQ_FIN_PREC_TITULO (Codigo_Nemotecnico, Fecha, Origen, Valor) VALUES ('CMPC', '2024-03-28', 'CIERRE', 1822.75);
INSERT INTO YQ_FIN_PREC_TITULO (Codigo_Nemotecnico, Fecha, Origen, Valor) VALUES ('CMPC', '2024-04-30', 'CIERRE', 1811.20);
INSERT INTO YQ_FIN_PREC_TITULO (Codigo_Nemotecnico, Fecha, Origen, Valor) VALUES ('CMPC', '2024-05-31', 'CIERRE', 1838.90);
INSERT INTO YQ_FIN_PREC_TITULO (Codigo_Nemotecnico, Fecha, Origen, Valor) VALUES ('CMPC', '2024-06-24', 'CIERRE', 1841.30);
INSERT INTO YQ_FIN_PREC_TITULO (Codigo_Nemotecnico, Fecha, Origen, Valor) VALUES ('CMPC', '2024-06-25', 'CIERRE', 0);
INSERT INTO YQ_FIN_PREC_TITULO (Codigo_Nemotecnico, Fecha, Origen, Valor) VALUES ('CMPC', '2024-06-26', 'CIERRE', 1850.10);
INSERT INTO YQ_FIN_PREC_TITULO (Codigo_Nemotecnico, Fecha, Origen, Valor) VALUES ('CMPC', '2024-06-27', 'CIERRE', 1872.00);
INSERT INTO YQ_FIN_PREC_TITULO (Codigo_Nemotecnico, Fecha, Origen, Valor) VALUES ('CMPC', '2024-06-28', 'CIERRE', 1893.50);
