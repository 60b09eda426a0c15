-- File B5, the investments abroad, at the demo closing of 28 June 2024 (portfolio VIDA01):
--   9001 UST4.25-34  a United States Treasury note in dollars, bought in May (fixed income abroad)
--   AAPL, ISHEMERG    the foreign share and fund of 870_b2_closing.sql
--   CORDUSA           Cordillera Holdings USA Inc., the company's subsidiary in Delaware
-- with one row of record type 2 kept by hand in the register, the code lists its entry dialog
-- offers, the supervisor's codes it looks up, and the right of the B5 window.

INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_50_05', 'S', 'S', 'S', 'S');

INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPOINT', 'F', 'Tasa fija');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPOINT', 'V', 'Tasa variable');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('ACTMARPACT', 'N', 'No está en margen ni en pacto');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('ACTMARPACT', 'M', 'Activo en margen');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('ACTMARPACT', 'P', 'Activo en pacto');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPCPAB5', 'NO', 'No comprado en CDV');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPCPAB5', 'CDV', 'Comprado con compromiso de venta');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPO-AMORT', 'BU', 'Bullet');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPO-AMORT', 'AM', 'Amortizable');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('EFEPATRIMO', 'RE', 'Efecto en resultados');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('EFEPATRIMO', 'PA', 'Efecto en patrimonio');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPOCOB', 'NA', 'Sin cobertura');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPOCOB', 'CVR', 'Cobertura de valor razonable');

-- Foreign bonds are instruments of type B of the investment rules.
INSERT INTO YQ_FIN_INSTRUM (Cod_Instrumento, Nom_Instrumento, Tipo_Instrumento, Tip_Tas_Valor_PAR, Tip_Tas_Valor_PTE, SI_NO_DESCRIPTOR)
VALUES ('BEXT', 'Bonos Extranjeros', 'RF', 'TIR', 'TIR', 'N');
INSERT INTO YQ_SUP_251_RTPR_DET (CODIGO_RTPR, Fecha_Desde, Instrumento) VALUES ('3B', '2024-01-01', 'BEXT');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SVS-1835', 'INSTRUM', 'BEXT', '2000-01-01', NULL, 'BEXT');

-- The issuers abroad and the subsidiary, with their addresses in the United States.
INSERT INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Juridico_Natural, Razon_Social_Pat, Nombre_Fanta_Mat, Nombres, Credencial)
VALUES ('USTREASURY', 'J', 'United States Department of the Treasury', 'US Treasury', NULL, NULL);
INSERT INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Juridico_Natural, Razon_Social_Pat, Nombre_Fanta_Mat, Nombres, Credencial)
VALUES ('CORDUSA', 'J', 'Cordillera Holdings USA Inc.', 'Cordillera USA', NULL, NULL);
INSERT INTO YQ_SYS_ID_DIR (Codigo_Identidad, Item_Dir, Descripcion, Codigo_Geo, Fecha_Desde, Fecha_Hasta)
VALUES ('USTREASURY', 1, '1500 Pennsylvania Avenue NW, Washington', 'US', '2000-01-01', NULL);
INSERT INTO YQ_SYS_ID_DIR (Codigo_Identidad, Item_Dir, Descripcion, Codigo_Geo, Fecha_Desde, Fecha_Hasta)
VALUES ('CORDUSA', 1, '251 Little Falls Drive, Wilmington, Delaware', 'US', '2000-01-01', NULL);

-- The Treasury note, its ISIN, and its purchase in May, valued at the closing.
INSERT INTO YQ_FIN_NEM_RFIJA (Codigo_Nemotecnico, Fecha_Vig, Codigo_Identidad, Codigo_Instrumento, Serie, Fecha_Emision, Fecha_Vencimiento, Emision_Implicita, Cupones_Cortados)
VALUES ('UST4.25-34', '2024-05-15', 'USTREASURY', 'BEXT', '4.25-34', '2024-05-15', '2034-05-15', 'N', 0);
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SVS-1835', 'ISIN', 'UST4.25-34', '2024-05-15', NULL, 'US91282CKQ32');
INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Cartera, Contraparte, Moneda_Operacion, Folio_Preimpreso, Fecha_De_Pago, Fecha_Vcto_Pacto, Tipo_De_Pago, Valor_Invertido_UM, Valor_Invertido_MC, Codigo_Bolsa)
VALUES ('CORDILLERA', 'CRF', '9001', '2024-05-20', 'VIDA01', 'PERSHING', 'USD', 'P-9001', '2024-05-22', NULL, 'PH', 982500, 904317000, 'OTC');
INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico, Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Fecha_Emision, Fecha_Vencimiento, Valor_Nominal, Tasa_Mercado, Tasa_Emision, Tipo_Nominales, Valor_Invertido_MC, Valor_Invertido_UM, Custodia_Dest, Tasa_Financiera)
VALUES ('CORDILLERA', 'CRF', '9001', 1, 'VIDA01', 'UST4.25-34', 'S', 'USTREASURY', 'BEXT', '4.25-34', 'USD', '2024-05-15', '2034-05-15', 1000000, 4.47, 4.25, 'F', 904317000, 982500, 'PERSHING', 4.47);
INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd, Emisor, Instrumento, Serie, Nemotecnico, Moneda_Instrum, Fecha_Emision, Fecha_Vcto, Valor_Nominal, Tasa_Compra, Tasa_Mercado_Mdo, Valor_Pte_UM_Mdo, Valor_Pte_MC_Mdo, Valor_Pte_UM_Cpa, Valor_Pte_MC_Cpa, Valor_Par_UM, Valor_Par_MC, Valor_Final_SVS_UM, Valor_Final_SVS_MC, Por_Valor_Par_Cpa, Saldo_Insoluto, Saldo_Insoluto_UM, Comprometido, Motivo_Inv, Clasif_Riesgo, Tipo_Tasa_Precio_Mdo, Origen_Mdo, Tipo_Valuac_Mdo, Duration_Mod_Tasa_Emi)
VALUES ('2024-06-28', 'CORDILLERA', 'VIDA01', 'CRF', '9001', 1, 'USTREASURY', 'BEXT', '4.25-34', 'UST4.25-34', 'USD', '2024-05-15', '2034-05-15', 1000000, 4.47, 4.36, 991200.0, 936584000, 984100.0, 929875000, 1005800.0, 950380000, 991200.0, 936584000, 98.25, 100, 1000000.0, 'N', NULL, 'AA+', 'NIVEL1', 'BOLSA', 'TASAMERC', 0);

-- A floating-rate note of the Inter-American Development Bank entered by hand at the closing.
INSERT INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Juridico_Natural, Razon_Social_Pat, Nombre_Fanta_Mat, Nombres, Credencial)
VALUES ('BID', 'J', 'Banco Interamericano de Desarrollo', 'BID', NULL, NULL);
INSERT INTO YQ_SYS_ID_DIR (Codigo_Identidad, Item_Dir, Descripcion, Codigo_Geo, Fecha_Desde, Fecha_Hasta)
VALUES ('BID', 1, '1300 New York Avenue NW, Washington', 'US', '2000-01-01', NULL);
INSERT INTO YQ_SUP_1835_B5_2 (EMPRESA, CARTERA, FECHA_PROCESO, FOLIO_INTERNO, TRANSACCION, ITEM_OMD, INSTRUMENTO, TIPO_INSTRUMENTO, PAIS, PAIS_EQUIV, ESTADO_GARANTE, EMISOR, NOMBRE_EMISOR, NEMOTECNICO, ISIN_CUSIP, MONEDA, MONEDA_EQUIV, FECHA_EMISION, FECHA_COMPRA, FECHA_VENCIMIENTO, TASA_DE_INTERES, TIPO_INTERES, TASA_COMPRA, VALOR_PTE_UM_CPA, PROV_VOLUNTARIA, VALOR_FINAL, PROHIBICION, MARGEN_PACTO, CLASIF_RIESGO, ACTIVO_COMPRADO, TIPO_FONDO, DESCRIPCION_FONDO, NOMBRE_CARTERA, INGRESO, VALOR_NOMINAL, TIPO_NOMINALES, TRATAMIENTO, TASA_EMISION, TASA_BASE, VALOR_COMPRA, TASA_MERCADO, VALOR_DE_MERCADO, ACTIVO_MARGEN, UNIDADES_MARGEN, RELACIONADO, CLASIFICACION_INVERSION, TSA, METOD_CLASIF_VALORIZ_EEFF, MODELO_VALORACION, MODELO_PROPIO_DETERIORO, CRITERIO_VALORIZACION, COBERTURA, CUSTODIADO, NOMBRE_CUSTODIO, CLASIF_RIESGO_PAIS, REGULADOR, PAIS_MATRIZ, PLAZO_AL_VCTO, DURACION, TIPO_AMORTIZACION, INCREMENTO_RIESGO, EFECTO_PATRIMONIO)
VALUES ('CORDILLERA', 'VIDA01', '2024-06-28', 0, 'C', 0, 'BEXT', 'B', 'US', 'US', 'Estados Unidos', 'BID', 'Banco Interamericano de Desarrollo', 'BID-FRN-27', 'US4581X0EK04', 'USD', 'US$', '2022-03-15', '2023-02-10', '2027-03-15', 'SOFR + 0,28', 'V', 0, 0, 0, 463250, 'N', 'N', 'AAA', 'NO', 'GRAL', 'NO APLICA', 'NO APLICA', 'S', 500000, 'F', 'SC', 0, 'SOFR', 488600, 5.62, 501300, 'NA', 0, 'NR', 'M', 'S', 'VR', 'MP', 'N', 'VR', 'NA', 'S', 'PERSHING LLC', 'AA', 'SEC', 'US', 1021, 2, 'BU', 'N', 'RE');
