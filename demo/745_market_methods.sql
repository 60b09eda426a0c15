-- A free-equity purchase of the CMPC UF bond BCMPC-H on 2 January 2024 (folio 1101), split in
-- items of 1,000 UF whose investment motives select one market method each, so that every method
-- family values something on the demo week: nominal and market price, percentage of par, par,
-- par plus market, purchase value, rate at purchase, amortised cost, the recalculated purchase
-- rate (its rate for the eleventh coupon was stored at the April coupon) and, in the mixed
-- process ("MIXTO"), the present value checked against the market.
INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Cartera, Contraparte, Moneda_Operacion, Folio_Preimpreso, Fecha_De_Pago, Fecha_Vcto_Pacto, Tipo_De_Pago)
VALUES ('CORDILLERA', 'CRF', '1101', '2024-01-02', 'PATRIM01', 'BESTADO', 'CLP', 'P-1101', '2024-01-02', NULL, 'PH');

INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico, Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Fecha_Emision, Fecha_Vencimiento, Valor_Nominal, Tasa_Mercado, Tasa_Emision, Tipo_Nominales, Valor_Invertido_MC, Valor_Invertido_UM, Custodia_Dest)
VALUES ('CORDILLERA', 'CRF', '1101', 1, 'PATRIM01', 'BCMPC-H', 'S', 'CMPC', 'BE', 'H', 'UF', '2019-04-01', '2029-04-01', 1000, 3.20, 2.20, 'F', 35933400, 978.20, 'DCV');
INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico, Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Fecha_Emision, Fecha_Vencimiento, Valor_Nominal, Tasa_Mercado, Tasa_Emision, Tipo_Nominales, Valor_Invertido_MC, Valor_Invertido_UM, Custodia_Dest)
VALUES ('CORDILLERA', 'CRF', '1101', 2, 'PATRIM01', 'BCMPC-H', 'S', 'CMPC', 'BE', 'H', 'UF', '2019-04-01', '2029-04-01', 1000, 3.20, 2.20, 'F', 35933400, 978.20, 'DCV');
INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico, Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Fecha_Emision, Fecha_Vencimiento, Valor_Nominal, Tasa_Mercado, Tasa_Emision, Tipo_Nominales, Valor_Invertido_MC, Valor_Invertido_UM, Custodia_Dest)
VALUES ('CORDILLERA', 'CRF', '1101', 3, 'PATRIM01', 'BCMPC-H', 'S', 'CMPC', 'BE', 'H', 'UF', '2019-04-01', '2029-04-01', 1000, 3.20, 2.20, 'F', 35933400, 978.20, 'DCV');
INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico, Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Fecha_Emision, Fecha_Vencimiento, Valor_Nominal, Tasa_Mercado, Tasa_Emision, Tipo_Nominales, Valor_Invertido_MC, Valor_Invertido_UM, Custodia_Dest)
VALUES ('CORDILLERA', 'CRF', '1101', 4, 'PATRIM01', 'BCMPC-H', 'S', 'CMPC', 'BE', 'H', 'UF', '2019-04-01', '2029-04-01', 1000, 3.20, 2.20, 'F', 35933400, 978.20, 'DCV');
INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico, Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Fecha_Emision, Fecha_Vencimiento, Valor_Nominal, Tasa_Mercado, Tasa_Emision, Tipo_Nominales, Valor_Invertido_MC, Valor_Invertido_UM, Custodia_Dest)
VALUES ('CORDILLERA', 'CRF', '1101', 5, 'PATRIM01', 'BCMPC-H', 'S', 'CMPC', 'BE', 'H', 'UF', '2019-04-01', '2029-04-01', 1000, 3.20, 2.20, 'F', 35933400, 978.20, 'DCV');
INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico, Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Fecha_Emision, Fecha_Vencimiento, Valor_Nominal, Tasa_Mercado, Tasa_Emision, Tipo_Nominales, Valor_Invertido_MC, Valor_Invertido_UM, Custodia_Dest)
VALUES ('CORDILLERA', 'CRF', '1101', 6, 'PATRIM01', 'BCMPC-H', 'S', 'CMPC', 'BE', 'H', 'UF', '2019-04-01', '2029-04-01', 1000, 3.20, 2.20, 'F', 35933400, 978.20, 'DCV');
INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico, Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Fecha_Emision, Fecha_Vencimiento, Valor_Nominal, Tasa_Mercado, Tasa_Emision, Tipo_Nominales, Valor_Invertido_MC, Valor_Invertido_UM, Custodia_Dest)
VALUES ('CORDILLERA', 'CRF', '1101', 7, 'PATRIM01', 'BCMPC-H', 'S', 'CMPC', 'BE', 'H', 'UF', '2019-04-01', '2029-04-01', 1000, 3.20, 2.20, 'F', 35933400, 978.20, 'DCV');
INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico, Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Fecha_Emision, Fecha_Vencimiento, Valor_Nominal, Tasa_Mercado, Tasa_Emision, Tipo_Nominales, Valor_Invertido_MC, Valor_Invertido_UM, Custodia_Dest)
VALUES ('CORDILLERA', 'CRF', '1101', 8, 'PATRIM01', 'BCMPC-H', 'S', 'CMPC', 'BE', 'H', 'UF', '2019-04-01', '2029-04-01', 1000, 3.20, 2.20, 'F', 35933400, 978.20, 'DCV');
INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico, Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Fecha_Emision, Fecha_Vencimiento, Valor_Nominal, Tasa_Mercado, Tasa_Emision, Tipo_Nominales, Valor_Invertido_MC, Valor_Invertido_UM, Custodia_Dest)
VALUES ('CORDILLERA', 'CRF', '1101', 9, 'PATRIM01', 'BCMPC-H', 'S', 'CMPC', 'BE', 'H', 'UF', '2019-04-01', '2029-04-01', 1000, 3.20, 2.20, 'F', 35933400, 978.20, 'DCV');
INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico, Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Fecha_Emision, Fecha_Vencimiento, Valor_Nominal, Tasa_Mercado, Tasa_Emision, Tipo_Nominales, Valor_Invertido_MC, Valor_Invertido_UM, Custodia_Dest)
VALUES ('CORDILLERA', 'CRF', '1101', 10, 'PATRIM01', 'BCMPC-H', 'S', 'CMPC', 'BE', 'H', 'UF', '2019-04-01', '2029-04-01', 1000, 3.20, 2.20, 'F', 35933400, 978.20, 'DCV');

INSERT INTO YQ_TRA_OMD_MOTIVO (Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde, Fecha_Hasta, Cod_Motivo) VALUES ('CORDILLERA', 'CRF', '1101', 1, '2024-01-02', NULL, 'M-PRECNOM');
INSERT INTO YQ_TRA_OMD_MOTIVO (Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde, Fecha_Hasta, Cod_Motivo) VALUES ('CORDILLERA', 'CRF', '1101', 2, '2024-01-02', NULL, 'M-PRECMER');
INSERT INTO YQ_TRA_OMD_MOTIVO (Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde, Fecha_Hasta, Cod_Motivo) VALUES ('CORDILLERA', 'CRF', '1101', 3, '2024-01-02', NULL, 'M-PORCPAR');
INSERT INTO YQ_TRA_OMD_MOTIVO (Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde, Fecha_Hasta, Cod_Motivo) VALUES ('CORDILLERA', 'CRF', '1101', 4, '2024-01-02', NULL, 'M-PAR');
INSERT INTO YQ_TRA_OMD_MOTIVO (Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde, Fecha_Hasta, Cod_Motivo) VALUES ('CORDILLERA', 'CRF', '1101', 5, '2024-01-02', NULL, 'M-PARMERC');
INSERT INTO YQ_TRA_OMD_MOTIVO (Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde, Fecha_Hasta, Cod_Motivo) VALUES ('CORDILLERA', 'CRF', '1101', 6, '2024-01-02', NULL, 'M-VALCPA');
INSERT INTO YQ_TRA_OMD_MOTIVO (Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde, Fecha_Hasta, Cod_Motivo) VALUES ('CORDILLERA', 'CRF', '1101', 7, '2024-01-02', NULL, 'M-TIRK');
INSERT INTO YQ_TRA_OMD_MOTIVO (Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde, Fecha_Hasta, Cod_Motivo) VALUES ('CORDILLERA', 'CRF', '1101', 8, '2024-01-02', NULL, 'M-AC');
INSERT INTO YQ_TRA_OMD_MOTIVO (Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde, Fecha_Hasta, Cod_Motivo) VALUES ('CORDILLERA', 'CRF', '1101', 9, '2024-01-02', NULL, 'M-RECTIR');
INSERT INTO YQ_TRA_OMD_MOTIVO (Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde, Fecha_Hasta, Cod_Motivo) VALUES ('CORDILLERA', 'CRF', '1101', 10, '2024-01-02', NULL, 'M-AJUSTE');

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

-- The purchase rate recalculated at the coupon of 1 April 2024 for the eleventh coupon.
INSERT INTO YQ_TRA_OMD_TASA_REC (Empresa, Transaccion, Folio_interno, Item_Omd, Nro_Cupon, Fecha_Cupon, Tasa_Cpa_Recalculada, Tasa_Cupon, Fecha_Hora_Registro)
VALUES ('CORDILLERA', 'CRF', '1101', 9, 11, '2024-10-01', 3.15, 2.20, '2024-04-01 20:15:00');
