-- Coupon development tables of the demo bonds (600_descriptors.sql), dated like the first version
-- of each descriptor. Interest per period is the annual issue rate compounded semiannually,
-- (1 + rate)^(1/2) - 1, on the balance before the coupon, rounded to 4 decimals; amounts are per
-- Base_Conversion of nominal.

-- BCU0300130: 3.00 % in UF, 1.4889 per 100 every half year, the capital with coupon 20.
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('BCENTRAL', 'BCU', 'BCU0300130', '2020-01-01', 1, 1.4889, 0, 100);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('BCENTRAL', 'BCU', 'BCU0300130', '2020-01-01', 2, 1.4889, 0, 100);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('BCENTRAL', 'BCU', 'BCU0300130', '2020-01-01', 3, 1.4889, 0, 100);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('BCENTRAL', 'BCU', 'BCU0300130', '2020-01-01', 4, 1.4889, 0, 100);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('BCENTRAL', 'BCU', 'BCU0300130', '2020-01-01', 5, 1.4889, 0, 100);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('BCENTRAL', 'BCU', 'BCU0300130', '2020-01-01', 6, 1.4889, 0, 100);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('BCENTRAL', 'BCU', 'BCU0300130', '2020-01-01', 7, 1.4889, 0, 100);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('BCENTRAL', 'BCU', 'BCU0300130', '2020-01-01', 8, 1.4889, 0, 100);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('BCENTRAL', 'BCU', 'BCU0300130', '2020-01-01', 9, 1.4889, 0, 100);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('BCENTRAL', 'BCU', 'BCU0300130', '2020-01-01', 10, 1.4889, 0, 100);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('BCENTRAL', 'BCU', 'BCU0300130', '2020-01-01', 11, 1.4889, 0, 100);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('BCENTRAL', 'BCU', 'BCU0300130', '2020-01-01', 12, 1.4889, 0, 100);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('BCENTRAL', 'BCU', 'BCU0300130', '2020-01-01', 13, 1.4889, 0, 100);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('BCENTRAL', 'BCU', 'BCU0300130', '2020-01-01', 14, 1.4889, 0, 100);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('BCENTRAL', 'BCU', 'BCU0300130', '2020-01-01', 15, 1.4889, 0, 100);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('BCENTRAL', 'BCU', 'BCU0300130', '2020-01-01', 16, 1.4889, 0, 100);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('BCENTRAL', 'BCU', 'BCU0300130', '2020-01-01', 17, 1.4889, 0, 100);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('BCENTRAL', 'BCU', 'BCU0300130', '2020-01-01', 18, 1.4889, 0, 100);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('BCENTRAL', 'BCU', 'BCU0300130', '2020-01-01', 19, 1.4889, 0, 100);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('BCENTRAL', 'BCU', 'BCU0300130', '2020-01-01', 20, 1.4889, 100, 0);

-- CMPC H: 2.20 % in UF, 10.9402 per 1000, bullet. The 2023 descriptor version adds an
-- early-redemption clause and keeps these flows (its redemption flows are in 702).
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('CMPC', 'BE', 'H', '2019-04-01', 1, 10.9402, 0, 1000);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('CMPC', 'BE', 'H', '2019-04-01', 2, 10.9402, 0, 1000);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('CMPC', 'BE', 'H', '2019-04-01', 3, 10.9402, 0, 1000);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('CMPC', 'BE', 'H', '2019-04-01', 4, 10.9402, 0, 1000);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('CMPC', 'BE', 'H', '2019-04-01', 5, 10.9402, 0, 1000);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('CMPC', 'BE', 'H', '2019-04-01', 6, 10.9402, 0, 1000);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('CMPC', 'BE', 'H', '2019-04-01', 7, 10.9402, 0, 1000);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('CMPC', 'BE', 'H', '2019-04-01', 8, 10.9402, 0, 1000);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('CMPC', 'BE', 'H', '2019-04-01', 9, 10.9402, 0, 1000);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('CMPC', 'BE', 'H', '2019-04-01', 10, 10.9402, 0, 1000);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('CMPC', 'BE', 'H', '2019-04-01', 11, 10.9402, 0, 1000);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('CMPC', 'BE', 'H', '2019-04-01', 12, 10.9402, 0, 1000);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('CMPC', 'BE', 'H', '2019-04-01', 13, 10.9402, 0, 1000);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('CMPC', 'BE', 'H', '2019-04-01', 14, 10.9402, 0, 1000);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('CMPC', 'BE', 'H', '2019-04-01', 15, 10.9402, 0, 1000);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('CMPC', 'BE', 'H', '2019-04-01', 16, 10.9402, 0, 1000);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('CMPC', 'BE', 'H', '2019-04-01', 17, 10.9402, 0, 1000);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('CMPC', 'BE', 'H', '2019-04-01', 18, 10.9402, 0, 1000);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('CMPC', 'BE', 'H', '2019-04-01', 19, 10.9402, 0, 1000);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('CMPC', 'BE', 'H', '2019-04-01', 20, 10.9402, 1000, 0);

-- BancoEstado D: 4.50 % in pesos, 50000 of every 1000000 repaid with each coupon, the interest
-- (1.045^(1/2) - 1 = 2.2252415 %) on the balance before it.
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('BESTADO', 'BB', 'D', '2021-09-01', 1, 22252.415, 50000, 950000);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('BESTADO', 'BB', 'D', '2021-09-01', 2, 21139.7943, 50000, 900000);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('BESTADO', 'BB', 'D', '2021-09-01', 3, 20027.1735, 50000, 850000);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('BESTADO', 'BB', 'D', '2021-09-01', 4, 18914.5528, 50000, 800000);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('BESTADO', 'BB', 'D', '2021-09-01', 5, 17801.932, 50000, 750000);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('BESTADO', 'BB', 'D', '2021-09-01', 6, 16689.3113, 50000, 700000);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('BESTADO', 'BB', 'D', '2021-09-01', 7, 15576.6905, 50000, 650000);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('BESTADO', 'BB', 'D', '2021-09-01', 8, 14464.0698, 50000, 600000);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('BESTADO', 'BB', 'D', '2021-09-01', 9, 13351.449, 50000, 550000);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('BESTADO', 'BB', 'D', '2021-09-01', 10, 12238.8283, 50000, 500000);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('BESTADO', 'BB', 'D', '2021-09-01', 11, 11126.2075, 50000, 450000);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('BESTADO', 'BB', 'D', '2021-09-01', 12, 10013.5868, 50000, 400000);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('BESTADO', 'BB', 'D', '2021-09-01', 13, 8900.966, 50000, 350000);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('BESTADO', 'BB', 'D', '2021-09-01', 14, 7788.3453, 50000, 300000);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('BESTADO', 'BB', 'D', '2021-09-01', 15, 6675.7245, 50000, 250000);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('BESTADO', 'BB', 'D', '2021-09-01', 16, 5563.1038, 50000, 200000);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('BESTADO', 'BB', 'D', '2021-09-01', 17, 4450.483, 50000, 150000);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('BESTADO', 'BB', 'D', '2021-09-01', 18, 3337.8623, 50000, 100000);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('BESTADO', 'BB', 'D', '2021-09-01', 19, 2225.2415, 50000, 50000);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('BESTADO', 'BB', 'D', '2021-09-01', 20, 1112.6208, 50000, 0);

-- CMPC U: 4.375 % in dollars, 21.6408 per 1000, bullet.
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('CMPC', 'BE', 'U', '2017-04-04', 1, 21.6408, 0, 1000);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('CMPC', 'BE', 'U', '2017-04-04', 2, 21.6408, 0, 1000);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('CMPC', 'BE', 'U', '2017-04-04', 3, 21.6408, 0, 1000);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('CMPC', 'BE', 'U', '2017-04-04', 4, 21.6408, 0, 1000);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('CMPC', 'BE', 'U', '2017-04-04', 5, 21.6408, 0, 1000);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('CMPC', 'BE', 'U', '2017-04-04', 6, 21.6408, 0, 1000);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('CMPC', 'BE', 'U', '2017-04-04', 7, 21.6408, 0, 1000);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('CMPC', 'BE', 'U', '2017-04-04', 8, 21.6408, 0, 1000);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('CMPC', 'BE', 'U', '2017-04-04', 9, 21.6408, 0, 1000);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('CMPC', 'BE', 'U', '2017-04-04', 10, 21.6408, 0, 1000);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('CMPC', 'BE', 'U', '2017-04-04', 11, 21.6408, 0, 1000);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('CMPC', 'BE', 'U', '2017-04-04', 12, 21.6408, 0, 1000);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('CMPC', 'BE', 'U', '2017-04-04', 13, 21.6408, 0, 1000);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('CMPC', 'BE', 'U', '2017-04-04', 14, 21.6408, 0, 1000);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('CMPC', 'BE', 'U', '2017-04-04', 15, 21.6408, 0, 1000);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('CMPC', 'BE', 'U', '2017-04-04', 16, 21.6408, 0, 1000);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('CMPC', 'BE', 'U', '2017-04-04', 17, 21.6408, 0, 1000);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('CMPC', 'BE', 'U', '2017-04-04', 18, 21.6408, 0, 1000);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('CMPC', 'BE', 'U', '2017-04-04', 19, 21.6408, 0, 1000);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('CMPC', 'BE', 'U', '2017-04-04', 20, 21.6408, 1000, 0);
