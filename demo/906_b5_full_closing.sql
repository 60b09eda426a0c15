-- File B5 at a closing of its own, 27 February 2026 (portfolio VIDA01), on which the read steps of
-- files B1, B2 and B4 and then the B5 window give a row of every B5 record type:
--   type 2  90601 UST4.25-34   a second lot of the Treasury note of 900_b5.sql, bought in February
--                              from a New York broker (the note's January lot is not valued here)
--   type 3  AAPL, VTI          the foreign share of 870_b2_closing.sql, bought on the Nasdaq, and
--                              the fund of 903_b5_read2.sql
--   type 4  90601-00001        an office floor in Miami used by the subsidiary, in force from February
--   type 5  CORDUSA            the subsidiary, kept in its register
-- The holdings, valuations and registers are dated after every other demo closing, and the codes
-- without a date concern only instruments that no other closing reads, so none of them changes.

-- The broker, with the address that gives the counterparty's country.
INSERT INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Juridico_Natural, Razon_Social_Pat, Nombre_Fanta_Mat, Nombres, Credencial)
VALUES ('JPMSEC', 'J', 'J.P. Morgan Securities LLC', 'JP Morgan Securities', NULL, NULL);
INSERT INTO YQ_SYS_ID_DIR (Codigo_Identidad, Item_Dir, Descripcion, Codigo_Geo, Fecha_Desde, Fecha_Hasta)
VALUES ('JPMSEC', 1, '383 Madison Avenue, New York', 'US', '2000-01-01', NULL);

-- The file B1 reports a foreign issuer's tax number as zero, and the read step asks for one.
UPDATE YQ_SYS_IDENTIDAD SET Credencial = '0-0' WHERE Codigo_Identidad = 'USTREASURY';

-- The supervisor's codes of the trading motive (from this closing on) and of foreign
-- exchange-traded funds in file B2.
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SVS-1835', 'MOTIVO', 'NEGOC', '2026-02-01', NULL, 'N');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SVS-1835', 'INSTRUM', 'ETFE', '2000-01-01', NULL, 'ETFE');

-- Foreign bonds held by the custodian abroad are custodiable.
INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('X', 'INSTRUM', 'BEXT', 'CUSTODIA', 1);

-- The note's second lot: 300,000 nominal at 4.35 %, USD 296,850 paid in pesos at 950.
INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Cartera, Contraparte, Moneda_Operacion, Folio_Preimpreso, Fecha_De_Pago, Fecha_Vcto_Pacto, Tipo_De_Pago, Valor_Invertido_UM, Valor_Invertido_MC, Codigo_Bolsa)
VALUES ('CORDILLERA', 'CRF', '90601', '2026-02-10', 'VIDA01', 'JPMSEC', 'CLP', 'P-90601', '2026-02-12', NULL, 'PH', 296850, 282007500, NULL);
INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico, Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Fecha_Emision, Fecha_Vencimiento, Valor_Nominal, Tasa_Mercado, Tasa_Emision, Tipo_Nominales, Valor_Invertido_MC, Valor_Invertido_UM, Custodia_Dest, Tasa_Financiera)
VALUES ('CORDILLERA', 'CRF', '90601', 1, 'VIDA01', 'UST4.25-34', 'S', 'USTREASURY', 'BEXT', '4.25-34', 'USD', '2024-05-15', '2034-05-15', 300000, 4.35, 4.25, 'F', 282007500, 296850, 'PERSHING', 4.35);

-- The shares of Apple held at this closing, bought on the Nasdaq as a share purchase ("CRV"), whose
-- exchange the file reports (the lot of 870_b2_closing.sql is not valued at this closing).
INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Cartera, Contraparte, Moneda_Operacion, Folio_Preimpreso, Fecha_De_Pago, Fecha_Vcto_Pacto, Tipo_De_Pago, Codigo_Bolsa)
VALUES ('CORDILLERA', 'CRV', '90602', '2026-02-03', 'VIDA01', 'PERSHING', 'USD', 'P-90602', '2026-02-05', NULL, 'PH', 'NASDAQ');
INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico, Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Valor_Nominal, Custodia_Dest)
VALUES ('CORDILLERA', 'CRV', '90602', 1, 'VIDA01', 'AAPL', 'A', 'APPLE', 'ACE', 'UNICA', 'USD', 500, 'PERSHING');

-- The market valuation of 27 February 2026 (amounts in pesos).
INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd, Emisor, Instrumento, Serie, Nemotecnico, Moneda_Instrum, Fecha_Emision, Fecha_Vcto, Valor_Nominal, Tasa_Compra, Tasa_Mercado_Mdo, Valor_Pte_UM_Mdo, Valor_Pte_MC_Mdo, Valor_Pte_UM_Cpa, Valor_Pte_MC_Cpa, Valor_Par_UM, Valor_Par_MC, Valor_Final_SVS_UM, Valor_Final_SVS_MC, Por_Valor_Par_Cpa, Saldo_Insoluto, Saldo_Insoluto_UM, Comprometido, Motivo_Inv, Clasif_Riesgo, Tipo_Tasa_Precio_Mdo, Origen_Mdo, Tipo_Valuac_Mdo, Duration_Mod_Tasa_Emi, Duration)
VALUES ('2026-02-27', 'CORDILLERA', 'VIDA01', 'CRF', '90601', 1, 'USTREASURY', 'BEXT', '4.25-34', 'UST4.25-34', 'USD', '2024-05-15', '2034-05-15', 300000, 4.35, 4.33, 297210.0, 283538340, 296980.0, 283318920, 303120.0, 289176480, 297210.0, 283538340, 98.95, 100, 300000.0, 'T', 'NEGOC', 'AA+', 'NIVEL1', 'BOLSA', 'TASAMERC', 0, 7.02);
INSERT INTO YQ_RES_VALORIZA_RV (Empresa, Cartera, Fecha_Cierre, Transaccion, Nemotecnico, Instrumento, Serie, Comprometido, Cantidad, PRESENCIA_BUR, Valor_Libro, Valor_Super, Valor_Mercado_MC, Provision, Total_Final, Precio_prom_cpa, COSTO_CORREGIDO, Precio_Mdo)
VALUES ('CORDILLERA', 'VIDA01', '2026-02-27', 'CRV', 'AAPL', 'ACE', 'UNICA', 'T', 500, 0, 114000000, 114000000, 114000000, 0, 114000000, 165432.1, 0, 228000);
INSERT INTO YQ_RES_VALORIZA_RV (Empresa, Cartera, Fecha_Cierre, Transaccion, Nemotecnico, Instrumento, Serie, Comprometido, Cantidad, PRESENCIA_BUR, Valor_Libro, Valor_Super, Valor_Mercado_MC, Provision, Total_Final, Precio_prom_cpa, COSTO_CORREGIDO, Precio_Mdo)
VALUES ('CORDILLERA', 'VIDA01', '2026-02-27', 'CRV', 'VTI', 'ETFE', 'UNICA', 'T', 1200, 0, 311400000, 311400000, 311400000, 0, 311400000, 248100.5, 0, 259500);

-- The office floor in Miami, registered in dollars: a property abroad keeps its appraisal in its
-- own currency, so its book values of the closing are in thousands of dollars, and the appraisal
-- of December lies below them.
INSERT INTO YQ_SUP_BRAIZ (Empresa, Cartera, Rol, Fecha_Desde, Fecha_Hasta, Local, Oficina, Bodega, Estacionamiento, Terreno, Casa, Edificio, Piso_Completo, Piso_InCompleto, Departamento, Obra_En_Construcci, Otros, Tipo_Inmueble, Destino, Uso, Tipo_Deudor, Porcen_Uso_Propio, Tipo_Instrumento, Codigo_Externo, Arrendatario, Relacion, Ubicacion, Ciudad, Comuna, Pais, Fecha_de_Compra, Compra_Entidad_Rel, Moneda_Braiz, Plazo_vida_util, Porcentaje_Terreno, Total_M2_Terreno, Total_M2_Construccion, Tipo_Gestion, REGULADOR)
VALUES ('CORDILLERA', 'VIDA01', '90601-00001', '2026-02-01', NULL, 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', 'N', '01', 'OF', 'P', 'J', 100, 'BRAIZ', '', 'Cordillera Holdings USA Inc.', 'NR', '1450 Brickell Avenue, piso 18, Miami', 'MIAMI', 'BRICKELL', 'US', '2025-11-14', 'N', 'USD', 960, 10, 250, 1000, 'E', NULL);
INSERT INTO YQ_SUP_BRAIZ_DAT (Cartera, Rol, Fecha_Vigencia, Costo_Actualizado, Depreciacion_Acumu, Valor_Contable, Provision, Valor_Final, Copropietaria, Prohibicion_Gravamen, Fecha_Desde, Iva_Credito)
VALUES ('VIDA01', '90601-00001', '2026-02-27', 2096, 11, 2085, 0, 2085, 0, 'N', '2026-02-01', 0);
INSERT INTO YQ_SUP_BRAIZ_TAS (Cartera, Rol, Fecha_Desde_Master, Fecha_Desde, Fecha_Hasta, Tasacion_1, Tasacion_2, Nombre_Tasador_1, Nombre_Tasador_2, Fecha_Tasacion_1, Fecha_Tasacion_2)
VALUES ('VIDA01', '90601-00001', '2026-02-01', '2025-12-15', NULL, 2040000, 0, 'TASACIONES INTERNACIONALES SPA', '', '2025-12-10', '1899-12-30');

-- The subsidiary at the closing, as its register keeps it (thousands of pesos): its equity of the
-- year-end statements and a higher value of the investment.
INSERT INTO YQ_SUP_1835_B5_5 (EMPRESA, CARTERA, FECHA_PROCESO, TIPO_INSTRUMENTO, PAIS, PAIS_EQUIV, FILIAL, NOMBRE_FILIAL, FECHA_COMPRA, PARTICIPACION, FECHA_ESTADOS, VALOR_MERCADO, VALOR_INVERSION, VALOR_FINAL, TSA, PATRIMONIO_FILIAL, RESULTADO_FILIAL, CLASIF_RIESGO_PAIS, REGULADOR)
VALUES ('CORDILLERA', 'VIDA01', '2026-02-27', 'ACCEXT', 'US', 'US', 'CORDUSA', 'Cordillera Holdings USA Inc.', '2019-09-02', 100, '2025-12-31', 0, 1250, 51360, 'N', 50110, 2630, 'AA', 'SEC');
