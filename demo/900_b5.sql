-- File B5, the investments abroad, at the demo closing of 28 June 2024 (portfolio VIDA01):
--   UST4.25-34        a United States Treasury note in dollars (its holding comes with the B5 read step)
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

-- The Treasury note and its ISIN.
INSERT INTO YQ_FIN_NEM_RFIJA (Codigo_Nemotecnico, Fecha_Vig, Codigo_Identidad, Codigo_Instrumento, Serie, Fecha_Emision, Fecha_Vencimiento, Emision_Implicita, Cupones_Cortados)
VALUES ('UST4.25-34', '2024-05-15', 'USTREASURY', 'BEXT', '4.25-34', '2024-05-15', '2034-05-15', 'N', 0);
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SVS-1835', 'ISIN', 'UST4.25-34', '2024-05-15', NULL, 'US91282CKQ32');

-- A floating-rate note of the Inter-American Development Bank entered by hand at the closing.
INSERT INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Juridico_Natural, Razon_Social_Pat, Nombre_Fanta_Mat, Nombres, Credencial)
VALUES ('BID', 'J', 'Banco Interamericano de Desarrollo', 'BID', NULL, NULL);
INSERT INTO YQ_SYS_ID_DIR (Codigo_Identidad, Item_Dir, Descripcion, Codigo_Geo, Fecha_Desde, Fecha_Hasta)
VALUES ('BID', 1, '1300 New York Avenue NW, Washington', 'US', '2000-01-01', NULL);
INSERT INTO YQ_SUP_1835_B5_2 (EMPRESA, CARTERA, FECHA_PROCESO, FOLIO_INTERNO, TRANSACCION, ITEM_OMD, INSTRUMENTO, TIPO_INSTRUMENTO, PAIS, PAIS_EQUIV, ESTADO_GARANTE, EMISOR, NOMBRE_EMISOR, NEMOTECNICO, ISIN_CUSIP, MONEDA, MONEDA_EQUIV, FECHA_EMISION, FECHA_COMPRA, FECHA_VENCIMIENTO, TASA_DE_INTERES, TIPO_INTERES, TASA_COMPRA, VALOR_PTE_UM_CPA, PROV_VOLUNTARIA, VALOR_FINAL, PROHIBICION, MARGEN_PACTO, CLASIF_RIESGO, ACTIVO_COMPRADO, TIPO_FONDO, DESCRIPCION_FONDO, NOMBRE_CARTERA, INGRESO, VALOR_NOMINAL, TIPO_NOMINALES, TRATAMIENTO, TASA_EMISION, TASA_BASE, VALOR_COMPRA, TASA_MERCADO, VALOR_DE_MERCADO, ACTIVO_MARGEN, UNIDADES_MARGEN, RELACIONADO, CLASIFICACION_INVERSION, TSA, METOD_CLASIF_VALORIZ_EEFF, MODELO_VALORACION, MODELO_PROPIO_DETERIORO, CRITERIO_VALORIZACION, COBERTURA, CUSTODIADO, NOMBRE_CUSTODIO, CLASIF_RIESGO_PAIS, REGULADOR, PAIS_MATRIZ, PLAZO_AL_VCTO, DURACION, TIPO_AMORTIZACION, INCREMENTO_RIESGO, EFECTO_PATRIMONIO)
VALUES ('CORDILLERA', 'VIDA01', '2024-06-28', 0, 'C', 0, 'BEXT', 'B', 'US', 'US', 'Estados Unidos', 'BID', 'Banco Interamericano de Desarrollo', 'BID-FRN-27', 'US4581X0EK04', 'USD', 'US$', '2022-03-15', '2023-02-10', '2027-03-15', 'SOFR + 0,28', 'V', 0, 0, 0, 463250, 'N', 'N', 'AAA', 'NO', 'GRAL', 'NO APLICA', 'NO APLICA', 'S', 500000, 'F', 'SC', 0, 'SOFR', 488600, 5.62, 501300, 'NA', 0, 'NR', 'M', 'S', 'VR', 'MP', 'N', 'VR', 'NA', 'S', 'PERSHING LLC', 'AA', 'SEC', 'US', 33, 2, 'BU', 'N', 'RE');
