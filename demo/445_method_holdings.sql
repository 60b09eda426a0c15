-- Holdings of the free equity portfolio that exercise every valuation method family at the demo
-- week. Folio 1101 bought 11,000 UF of the CMPC UF bond BCMPC-H on 2 January 2024 in eleven items
-- of 1,000, each with the investment motive whose market method it takes (745_market_methods.sql);
-- item 9's purchase rate was recalculated at the April coupon for the coupon of October. Folio 1102
-- is a time deposit valued at the exchange's rate for its instrument and term, and folio 1103 a
-- dollar forward against the peso maturing 60 days after 28 June 2024.
INSERT INTO YQ_SYS_TRAN_IMPLIC (Codigo_Transaccion, Implicancia) VALUES ('FWD', 'DERIVADO');

INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Cartera, Contraparte, Moneda_Operacion, Folio_Preimpreso, Fecha_De_Pago, Fecha_Vcto_Pacto, Tipo_De_Pago)
VALUES ('CORDILLERA', 'CRF', '1101', '2024-01-02', 'PATRIM01', 'BESTADO', 'CLP', 'P-1101', '2024-01-02', NULL, 'PH');
INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Cartera, Contraparte, Moneda_Operacion, Folio_Preimpreso, Fecha_De_Pago, Fecha_Vcto_Pacto, Tipo_De_Pago)
VALUES ('CORDILLERA', 'CRF', '1102', '2024-05-10', 'PATRIM01', 'BESTADO', 'CLP', 'P-1102', '2024-05-10', NULL, 'PH');
INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Cartera, Contraparte, Moneda_Operacion, Folio_Preimpreso, Fecha_De_Pago, Fecha_Vcto_Pacto, Tipo_De_Pago)
VALUES ('CORDILLERA', 'FWD', '1103', '2024-06-03', 'PATRIM01', 'BESTADO', 'CLP', 'P-1103', '2024-08-27', NULL, 'PH');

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
INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico, Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Fecha_Emision, Fecha_Vencimiento, Valor_Nominal, Tasa_Mercado, Tasa_Emision, Tipo_Nominales, Valor_Invertido_MC, Valor_Invertido_UM, Custodia_Dest)
VALUES ('CORDILLERA', 'CRF', '1101', 11, 'PATRIM01', 'BCMPC-H', 'S', 'CMPC', 'BE', 'H', 'UF', '2019-04-01', '2029-04-01', 1000, 3.20, 2.20, 'F', 35933400, 978.20, 'DCV');
INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico, Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Fecha_Emision, Fecha_Vencimiento, Valor_Nominal, Tasa_Mercado, Tasa_Emision, Tipo_Nominales, Valor_Invertido_MC, Valor_Invertido_UM, Custodia_Dest)
VALUES ('CORDILLERA', 'CRF', '1102', 1, 'PATRIM01', 'FNBES-160125', 'U', 'BESTADO', 'DPF', 'FNBES-160125', 'CLP', '2024-05-10', '2025-01-16', 50000000, 5.64, 5.64, 'F', 50000000, 50000000, 'DCV');
-- The forward's notional in dollars is its nominal; the pesos agreed for it, its agreed value.
INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico, Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Fecha_Emision, Fecha_Vencimiento, Valor_Nominal, Tasa_Mercado, Tasa_Emision, Tipo_Nominales, Valor_Invertido_MC, Valor_Invertido_UM, Moneda_Pacto, Valor_Pactado_UM, Custodia_Dest)
VALUES ('CORDILLERA', 'FWD', '1103', 1, 'PATRIM01', 'FW-USDCLP', 'U', 'BESTADO', 'FW-USDCLP', 'FW-USDCLP', 'USD', '2024-06-03', '2024-08-27', 100000, 0, 0, 'F', 0, 0, 'CLP', 93500000, 'DCV');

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
INSERT INTO YQ_TRA_OMD_MOTIVO (Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde, Fecha_Hasta, Cod_Motivo) VALUES ('CORDILLERA', 'CRF', '1101', 11, '2024-01-02', NULL, 'M-PRECTIT');
INSERT INTO YQ_TRA_OMD_MOTIVO (Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde, Fecha_Hasta, Cod_Motivo) VALUES ('CORDILLERA', 'CRF', '1102', 1, '2024-05-10', NULL, 'M-TASAINST');
INSERT INTO YQ_TRA_OMD_TASA_REC (Empresa, Transaccion, Folio_interno, Item_Omd, Nro_Cupon, Fecha_Cupon, Tasa_Cpa_Recalculada, Tasa_Cupon, Fecha_Hora_Registro) VALUES ('CORDILLERA', 'CRF', '1101', 9, 11, '2024-10-01', 3.15, 2.20, '2024-04-01 20:15:00');
