-- The B5 read step at a closing of its own, 30 January 2026 (portfolio VIDA01), bought after every
-- other demo closing so that none of them sees these holdings:
--   90301 UST4.25-34  the United States Treasury note of 900_b5.sql, a bullet bond paying half-yearly
--   90302 VTI         units of an exchange-traded fund listed on the Nasdaq
-- with the market valuation of both holdings and the supervisor's codes the B5 read step looks up.
-- The B1 and B2 work rows of that day come with the tests and the bench that read them, so that no
-- other test of the work tables sees them.

INSERT INTO YQ_FIN_EMISOR_TIPO (Codigo_Identidad, Tipo_Emisor, Fecha_Desde, Fecha_Hasta) VALUES ('USTREASURY', '1', '2000-01-01', NULL);
INSERT INTO YQ_FIN_DESCRIPTOR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Serie_Bolsa, Fecha_Emision, Tasa_Emision, Tasa_Efectiva, Tasa_Valor_PAR, Tasa_Valor_PTE, Unidad_Mon, Plazo_En_Anos, Tipo_Amortizac, Nro_Cupones, Periodo_Pago, Tipo_Vencimiento, Dia_Vencimiento, Decimal_Ajuste, Tipo_Ajuste, Base_Original, Base_Conversion, Cod_Calc_PAR_D, Cod_Calc_TIR_D, Opcion_Prepago, Fecha_Prepago, Precio_Prepago, Tasa_Flotante, Tipo_Nominales, Fechas_SiNo, Tipo_Pago, Periodo_Gracia)
VALUES ('USTREASURY', 'BEXT', '4.25-34', '2024-05-15', 'UST4.25-34', '2024-05-15', 4.25, 4.25, 'TIR', 'TIR', 'USD', 10, 'BULLET', 20, 6, 'SD', 15, 4, 'R', 100, 100, 'PARFIJA', 'PTEFIJA', 'N', NULL, NULL, 'N', 'F', 'N', 'NORMAL', 0);
-- UST4.25-34: 4.25 % in dollars, 2.1029 per 100 every half year, the capital with coupon 20.
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('USTREASURY', 'BEXT', '4.25-34', '2024-05-15', 1, 2.1029, 0, 100);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('USTREASURY', 'BEXT', '4.25-34', '2024-05-15', 2, 2.1029, 0, 100);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('USTREASURY', 'BEXT', '4.25-34', '2024-05-15', 3, 2.1029, 0, 100);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('USTREASURY', 'BEXT', '4.25-34', '2024-05-15', 4, 2.1029, 0, 100);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('USTREASURY', 'BEXT', '4.25-34', '2024-05-15', 5, 2.1029, 0, 100);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('USTREASURY', 'BEXT', '4.25-34', '2024-05-15', 6, 2.1029, 0, 100);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('USTREASURY', 'BEXT', '4.25-34', '2024-05-15', 7, 2.1029, 0, 100);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('USTREASURY', 'BEXT', '4.25-34', '2024-05-15', 8, 2.1029, 0, 100);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('USTREASURY', 'BEXT', '4.25-34', '2024-05-15', 9, 2.1029, 0, 100);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('USTREASURY', 'BEXT', '4.25-34', '2024-05-15', 10, 2.1029, 0, 100);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('USTREASURY', 'BEXT', '4.25-34', '2024-05-15', 11, 2.1029, 0, 100);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('USTREASURY', 'BEXT', '4.25-34', '2024-05-15', 12, 2.1029, 0, 100);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('USTREASURY', 'BEXT', '4.25-34', '2024-05-15', 13, 2.1029, 0, 100);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('USTREASURY', 'BEXT', '4.25-34', '2024-05-15', 14, 2.1029, 0, 100);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('USTREASURY', 'BEXT', '4.25-34', '2024-05-15', 15, 2.1029, 0, 100);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('USTREASURY', 'BEXT', '4.25-34', '2024-05-15', 16, 2.1029, 0, 100);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('USTREASURY', 'BEXT', '4.25-34', '2024-05-15', 17, 2.1029, 0, 100);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('USTREASURY', 'BEXT', '4.25-34', '2024-05-15', 18, 2.1029, 0, 100);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('USTREASURY', 'BEXT', '4.25-34', '2024-05-15', 19, 2.1029, 0, 100);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('USTREASURY', 'BEXT', '4.25-34', '2024-05-15', 20, 2.1029, 100, 0);
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SVS-1835', 'B5', 'BEXT', '2000-01-01', NULL, 'BE');

-- The exchange-traded fund, its issuer and its stock-exchange presence.
INSERT INTO YQ_FIN_INSTRUM (Cod_Instrumento, Nom_Instrumento, Tipo_Instrumento, Tip_Tas_Valor_PAR, Tip_Tas_Valor_PTE, SI_NO_DESCRIPTOR)
VALUES ('ETFE', 'Cuotas de ETF Extranjeros', 'RV', NULL, NULL, 'N');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SVS-1835', 'B5', 'ETFE', '2000-01-01', NULL, 'ETF');
INSERT INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Juridico_Natural, Razon_Social_Pat, Nombre_Fanta_Mat, Nombres, Credencial)
VALUES ('VANGUARDGR', 'J', 'The Vanguard Group Inc.', 'Vanguard Group', NULL, NULL);
INSERT INTO YQ_SYS_ID_DIR (Codigo_Identidad, Item_Dir, Descripcion, Codigo_Geo, Fecha_Desde, Fecha_Hasta)
VALUES ('VANGUARDGR', 1, '100 Vanguard Boulevard, Malvern', 'US', '2000-01-01', NULL);
INSERT INTO YQ_FIN_NEM_RVARI (Codigo_Nemotecnico, Fecha_Desde, Fecha_Hasta, Codigo_Identidad, Codigo_Instrumento, Serie, Sector, Pais, Run, Moneda, Descripcion)
VALUES ('VTI', '2001-05-24', NULL, 'VANGUARDGR', 'ETFE', 'UNICA', 'FONDOS', 'US', NULL, 'USD', 'Vanguard Total Stock Market ETF');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SVS-1835', 'ISIN', 'VTI', '2001-05-24', NULL, 'US9229087690');
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('PRESBURSA', 9031, 9031, 'CPRE', 1, 1);
INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('X', 'NEMRVAR', 'VTI', 'PRESBURSA', 9031);

-- The purchases.
INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Cartera, Contraparte, Moneda_Operacion, Folio_Preimpreso, Fecha_De_Pago, Fecha_Vcto_Pacto, Tipo_De_Pago, Valor_Invertido_UM, Valor_Invertido_MC, Codigo_Bolsa)
VALUES ('CORDILLERA', 'CRF', '90301', '2026-01-12', 'VIDA01', 'PERSHING', 'CLP', 'P-90301', '2026-01-14', NULL, 'PH', 498700, 455310460.5, NULL);
INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico, Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Fecha_Emision, Fecha_Vencimiento, Valor_Nominal, Tasa_Mercado, Tasa_Emision, Tipo_Nominales, Valor_Invertido_MC, Valor_Invertido_UM, Custodia_Dest, Tasa_Financiera)
VALUES ('CORDILLERA', 'CRF', '90301', 1, 'VIDA01', 'UST4.25-34', 'S', 'USTREASURY', 'BEXT', '4.25-34', 'USD', '2024-05-15', '2034-05-15', 500000, 4.29, 4.25, 'F', 455310460.5, 498700, 'PERSHING', 4.29);
INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Cartera, Contraparte, Moneda_Operacion, Folio_Preimpreso, Fecha_De_Pago, Fecha_Vcto_Pacto, Tipo_De_Pago, Codigo_Bolsa)
VALUES ('CORDILLERA', 'CRV', '90302', '2026-01-13', 'VIDA01', 'PERSHING', 'USD', 'P-90302', '2026-01-15', NULL, 'PH', 'NASDAQ');
INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico, Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Valor_Nominal, Custodia_Dest)
VALUES ('CORDILLERA', 'CRV', '90302', 1, 'VIDA01', 'VTI', 'A', 'VANGUARDGR', 'ETFE', 'UNICA', 'USD', 1200, 'PERSHING');

-- The market valuation of 30 January 2026 (amounts in pesos).
INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd, Emisor, Instrumento, Serie, Nemotecnico, Moneda_Instrum, Fecha_Emision, Fecha_Vcto, Valor_Nominal, Tasa_Compra, Tasa_Mercado_Mdo, Valor_Pte_UM_Mdo, Valor_Pte_MC_Mdo, Valor_Pte_UM_Cpa, Valor_Pte_MC_Cpa, Valor_Par_UM, Valor_Par_MC, Valor_Final_SVS_UM, Valor_Final_SVS_MC, Por_Valor_Par_Cpa, Saldo_Insoluto, Saldo_Insoluto_UM, Comprometido, Motivo_Inv, Clasif_Riesgo, Tipo_Tasa_Precio_Mdo, Origen_Mdo, Tipo_Valuac_Mdo, Duration_Mod_Tasa_Emi, Duration)
VALUES ('2026-01-30', 'CORDILLERA', 'VIDA01', 'CRF', '90301', 1, 'USTREASURY', 'BEXT', '4.25-34', 'UST4.25-34', 'USD', '2024-05-15', '2034-05-15', 500000, 4.29, 4.31, 499110.0, 461201832, 498830.0, 460943104, 505840.0, 467429117, 499110.0, 461201832, 99.75, 100, 500000.0, 'T', 'NEGOC', 'AA+', 'NIVEL1', 'BOLSA', 'TASAMERC', 0, 7.12);
INSERT INTO YQ_RES_VALORIZA_RV (Empresa, Cartera, Fecha_Cierre, Transaccion, Nemotecnico, Instrumento, Serie, Comprometido, Cantidad, PRESENCIA_BUR, Valor_Libro, Valor_Super, Valor_Mercado_MC, Provision, Total_Final, Precio_prom_cpa, COSTO_CORREGIDO, Precio_Mdo)
VALUES ('CORDILLERA', 'VIDA01', '2026-01-30', 'CRV', 'VTI', 'ETFE', 'UNICA', 'T', 1200, 0, 0, 0, 305652000, 0, 305652000, 248100.5, 0, 254710);
