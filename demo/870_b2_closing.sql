-- The closing of 28 June 2024 of the demo company for the supervisor's file B2: committed equity
-- positions valued that day and what the B2 read step asks of them.
--   VIDA01  SQM-B      national share (presence 100: no book value), custody DCV
--   VIDA01  FALAB      national share of a related issuer, presence 20, lent under a repo sale
--   VIDA01  AAPL       foreign share held abroad (custody EXT), not in the file
--   VIDA01  CFIRENTA   domestic investment fund, with subscribed units and fund data
--   VIDA01  ISHEMERG   foreign fund, not in the file
--   VIDA01  BSANTANDER share of an issuer without an address: refused with its reason
--   CUI01   SQM-B      voluntary-pension portfolio (30 % in the first share of the file)
-- and one uncommitted position, which the step never reads.

INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('CLAFON-132', 870, 870, 'OTROS APV', 1, 1);
INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('X', 'CARTERA', 'CUI01', 'CLAFON-132', 870);
INSERT INTO YQ_FIN_PRECIOS (Nemotecnico, Tipo_Precio, Fecha_Precio, Tipo, Precio) VALUES ('CUI01', 'PART-APV', '2024-06-28', NULL, 30);

-- Issuers, fund administrators and the foreign custodian.
INSERT INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Juridico_Natural, Razon_Social_Pat, Nombre_Fanta_Mat, Nombres, Credencial)
VALUES ('SQM', 'J', 'Sociedad Química y Minera de Chile S.A.', 'SQM', NULL, '93007000-9');
INSERT INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Juridico_Natural, Razon_Social_Pat, Nombre_Fanta_Mat, Nombres, Credencial)
VALUES ('FALABELLA', 'J', 'S.A.C.I. Falabella', 'Falabella', NULL, '90749000-9');
INSERT INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Juridico_Natural, Razon_Social_Pat, Nombre_Fanta_Mat, Nombres, Credencial)
VALUES ('AGFANDES', 'J', 'Administradora General de Fondos Andes S.A.', 'AGF Andes', NULL, '76543210-3');
INSERT INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Juridico_Natural, Razon_Social_Pat, Nombre_Fanta_Mat, Nombres, Credencial)
VALUES ('APPLE', 'J', 'Apple Inc.', 'Apple', NULL, NULL);
INSERT INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Juridico_Natural, Razon_Social_Pat, Nombre_Fanta_Mat, Nombres, Credencial)
VALUES ('BLACKROCK', 'J', 'BlackRock Fund Advisors', 'BlackRock', NULL, NULL);
INSERT INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Juridico_Natural, Razon_Social_Pat, Nombre_Fanta_Mat, Nombres, Credencial)
VALUES ('PERSHING', 'J', 'Pershing LLC', 'Pershing', NULL, NULL);
INSERT INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Juridico_Natural, Razon_Social_Pat, Nombre_Fanta_Mat, Nombres, Credencial)
VALUES ('BSANTANDER', 'J', 'Banco Santander-Chile', 'Santander', NULL, '97036000-K');
INSERT INTO YQ_SYS_ID_DIR (Codigo_Identidad, Item_Dir, Descripcion, Codigo_Geo, Fecha_Desde, Fecha_Hasta)
VALUES ('SQM', 1, 'El Trovador 4285', '13114', '2000-01-01', NULL);
INSERT INTO YQ_SYS_ID_DIR (Codigo_Identidad, Item_Dir, Descripcion, Codigo_Geo, Fecha_Desde, Fecha_Hasta)
VALUES ('FALABELLA', 1, 'Manuel Rodríguez Norte 730', '13101', '2000-01-01', NULL);
INSERT INTO YQ_SYS_ID_DIR (Codigo_Identidad, Item_Dir, Descripcion, Codigo_Geo, Fecha_Desde, Fecha_Hasta)
VALUES ('AGFANDES', 1, 'Av. Apoquindo 3000', '13114', '2000-01-01', NULL);
INSERT INTO YQ_SYS_ID_DIR (Codigo_Identidad, Item_Dir, Descripcion, Codigo_Geo, Fecha_Desde, Fecha_Hasta)
VALUES ('APPLE', 1, 'One Apple Park Way, Cupertino', 'US', '2000-01-01', NULL);
INSERT INTO YQ_SYS_ID_DIR (Codigo_Identidad, Item_Dir, Descripcion, Codigo_Geo, Fecha_Desde, Fecha_Hasta)
VALUES ('BLACKROCK', 1, '400 Howard Street, San Francisco', 'US', '2000-01-01', NULL);
INSERT INTO YQ_SYS_DEF_HOLDING (Codigo_Holding, Codigo_Empresa, Tipo_Rel_Holding) VALUES ('GRUPOCORD', 'FALABELLA', 'COLIGADA');

-- Instruments, tickers and the supervisor's codes.
INSERT INTO YQ_FIN_INSTRUM (Cod_Instrumento, Nom_Instrumento, Tipo_Instrumento, Tip_Tas_Valor_PAR, Tip_Tas_Valor_PTE, SI_NO_DESCRIPTOR)
VALUES ('ACE', 'Acciones Extranjeras', 'RV', NULL, NULL, 'N');
INSERT INTO YQ_FIN_INSTRUM (Cod_Instrumento, Nom_Instrumento, Tipo_Instrumento, Tip_Tas_Valor_PAR, Tip_Tas_Valor_PTE, SI_NO_DESCRIPTOR)
VALUES ('CFI', 'Cuotas de Fondos de Inversión', 'RV', NULL, NULL, 'N');
INSERT INTO YQ_FIN_INSTRUM (Cod_Instrumento, Nom_Instrumento, Tipo_Instrumento, Tip_Tas_Valor_PAR, Tip_Tas_Valor_PTE, SI_NO_DESCRIPTOR)
VALUES ('CFIE', 'Cuotas de Fondos Extranjeros', 'RV', NULL, NULL, 'N');
INSERT INTO YQ_FIN_NEM_RVARI (Codigo_Nemotecnico, Fecha_Desde, Fecha_Hasta, Codigo_Identidad, Codigo_Instrumento, Serie, Sector, Pais, Run, Moneda, Descripcion)
VALUES ('SQM-B', '2000-01-01', NULL, 'SQM', 'ACC', 'B', 'MINERIA', 'CL', NULL, 'CLP', 'SQM serie B');
INSERT INTO YQ_FIN_NEM_RVARI (Codigo_Nemotecnico, Fecha_Desde, Fecha_Hasta, Codigo_Identidad, Codigo_Instrumento, Serie, Sector, Pais, Run, Moneda, Descripcion)
VALUES ('FALAB', '2000-01-01', NULL, 'FALABELLA', 'ACC', 'UNICA', 'COMERCIO', 'CL', NULL, 'CLP', 'Falabella');
INSERT INTO YQ_FIN_NEM_RVARI (Codigo_Nemotecnico, Fecha_Desde, Fecha_Hasta, Codigo_Identidad, Codigo_Instrumento, Serie, Sector, Pais, Run, Moneda, Descripcion)
VALUES ('AAPL', '2000-01-01', NULL, 'APPLE', 'ACE', 'UNICA', 'TECNOLOGIA', 'US', NULL, 'USD', 'Apple Inc.');
INSERT INTO YQ_FIN_NEM_RVARI (Codigo_Nemotecnico, Fecha_Desde, Fecha_Hasta, Codigo_Identidad, Codigo_Instrumento, Serie, Sector, Pais, Run, Moneda, Descripcion)
VALUES ('CFIRENTA', '2015-01-01', NULL, 'AGFANDES', 'CFI', 'A', 'FONDOS', 'CL', '9123-4', 'CLP', 'Fondo de Inversión Renta Andes');
INSERT INTO YQ_FIN_NEM_RVARI (Codigo_Nemotecnico, Fecha_Desde, Fecha_Hasta, Codigo_Identidad, Codigo_Instrumento, Serie, Sector, Pais, Run, Moneda, Descripcion)
VALUES ('ISHEMERG', '2010-01-01', NULL, 'BLACKROCK', 'CFIE', 'UNICA', 'FONDOS', 'US', NULL, 'USD', 'iShares Emerging Markets');
INSERT INTO YQ_FIN_NEM_RVARI (Codigo_Nemotecnico, Fecha_Desde, Fecha_Hasta, Codigo_Identidad, Codigo_Instrumento, Serie, Sector, Pais, Run, Moneda, Descripcion)
VALUES ('BSANTANDER', '2000-01-01', NULL, 'BSANTANDER', 'ACC', 'UNICA', 'BANCA', 'CL', NULL, 'CLP', 'Banco Santander');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SVS-1835', 'INSTRUM', 'ACE', '2000-01-01', NULL, 'ACE');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SVS-1835', 'INSTRUM', 'CFI', '2000-01-01', NULL, 'CFI');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SVS-1835', 'INSTRUM', 'CFIE', '2000-01-01', NULL, 'CFIE');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SVS-1835', 'CUSTODIA', 'PERSHING', '2000-01-01', NULL, 'EXT');

-- Classifications: issuers' activities, funds' types, fund data and prices.
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('ACTECONOMI', 871, 871, 'Minería del litio [072900]', 1, 1);
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('ACTECONOMI', 872, 872, 'Grandes tiendas [471100]', 2, 1);
INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('X', 'EMISOR', 'SQM', 'ACTECONOMI', 871);
INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('X', 'EMISOR', 'FALABELLA', 'ACTECONOMI', 872);
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('TIPFON2202', 873, 873, 'MX', 1, 1);
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('TIPFON2202', 874, 874, 'AC', 2, 1);
INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('X', 'NEMRVAR', 'CFIRENTA', 'TIPFON2202', 873);
INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('X', 'NEMRVAR', 'ISHEMERG', 'TIPFON2202', 874);
INSERT INTO YQ_FIN_NEM_DATADI_UNI (Nemotecnico, Cartera, Tipo_Dato, Fecha_Desde, Fecha_Hasta, Valor) VALUES ('CFIRENTA', '', 'SUBYACB2', '2020-01-01', NULL, 'RF');
INSERT INTO YQ_FIN_NEM_DATADI_UNI (Nemotecnico, Cartera, Tipo_Dato, Fecha_Desde, Fecha_Hasta, Valor) VALUES ('CFIRENTA', '', 'SEG-FONDO', '2020-01-01', NULL, 'DE');
INSERT INTO YQ_FIN_NEM_DATADI_UNI (Nemotecnico, Cartera, Tipo_Dato, Fecha_Desde, Fecha_Hasta, Valor) VALUES ('CFIRENTA', '', 'TIPGESTION', '2020-01-01', NULL, 'A');
INSERT INTO YQ_FIN_NEM_DATADI_UNI (Nemotecnico, Cartera, Tipo_Dato, Fecha_Desde, Fecha_Hasta, Valor) VALUES ('CFIRENTA', 'VIDA01', 'TIPGESTION', '2024-01-01', NULL, 'P');
INSERT INTO YQ_FIN_SUSCRITAS (FECHA_VIGENCIA, NEMOTECNICO, MONTO_SUSCRITO) VALUES ('2023-12-31', 'CFIRENTA', 2000000);
INSERT INTO YQ_FIN_SUSCRITAS (FECHA_VIGENCIA, NEMOTECNICO, MONTO_SUSCRITO) VALUES ('2024-03-31', 'CFIRENTA', 2500000);
INSERT INTO YQ_FIN_PRECIOS (Nemotecnico, Tipo_Precio, Fecha_Precio, Tipo, Precio, Moneda) VALUES ('CFIRENTA', 'ECONOMICO', '2024-06-28', NULL, 10450, 'CLP');
INSERT INTO YQ_FIN_PRECIOS (Nemotecnico, Tipo_Precio, Fecha_Precio, Tipo, Precio, Moneda) VALUES ('FALAB', 'CIERRE', '2024-06-28', NULL, 2850, 'CLP');
INSERT INTO YQ_SYS_DEF_HOLDING_FECHAS (SYS_CODIGO_HOLDING, CODIGO_EMPRESA, SYS_TIPO_RELACION, FECHA_DESDE, FECHA_HASTA, PORCEN_PATRIMONIO, PATRIMONIO, RESULTADO)
VALUES ('GRUPOCORD', 'FALABELLA', 'FI', '2024-01-01', NULL, 1.25, 5400000, -120000);

-- The equity operations, which give each position its custody, and a repo sale of Falabella
-- shares still open at the closing.
INSERT INTO YQ_SYS_TRAN_IMPLIC (Codigo_Transaccion, Implicancia) VALUES ('ARV', 'RV');
INSERT INTO YQ_SYS_TRAN_IMPLIC (Codigo_Transaccion, Implicancia) VALUES ('VPR', 'PACTO');
INSERT INTO YQ_SYS_TRAN_IMPLIC (Codigo_Transaccion, Implicancia) VALUES ('VPR', 'VENTA');
INSERT INTO YQ_SYS_TRAN_IMPLIC (Codigo_Transaccion, Implicancia) VALUES ('VPR', 'RV');
INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Cartera, Contraparte, Moneda_Operacion, Folio_Preimpreso, Fecha_De_Pago, Fecha_Vcto_Pacto, Tipo_De_Pago)
VALUES ('CORDILLERA', 'ARV', '8701', '2024-03-04', 'VIDA01', 'BESTADO', 'CLP', 'P-8701', '2024-03-04', NULL, 'PH');
INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Cartera, Contraparte, Moneda_Operacion, Folio_Preimpreso, Fecha_De_Pago, Fecha_Vcto_Pacto, Tipo_De_Pago)
VALUES ('CORDILLERA', 'ARV', '8702', '2024-04-10', 'VIDA01', 'BESTADO', 'USD', 'P-8702', '2024-04-10', NULL, 'PH');
INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Cartera, Contraparte, Moneda_Operacion, Folio_Preimpreso, Fecha_De_Pago, Fecha_Vcto_Pacto, Tipo_De_Pago)
VALUES ('CORDILLERA', 'ARV', '8703', '2024-02-12', 'CUI01', 'BESTADO', 'CLP', 'P-8703', '2024-02-12', NULL, 'PH');
INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Cartera, Contraparte, Moneda_Operacion, Folio_Preimpreso, Fecha_De_Pago, Fecha_Vcto_Pacto, Tipo_De_Pago)
VALUES ('CORDILLERA', 'VPR', '8704', '2024-06-20', 'VIDA01', 'BESTADO', 'CLP', 'P-8704', '2024-06-20', '2024-07-05', 'PH');
INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico, Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Fecha_Vencimiento, Valor_Nominal, Custodia_Dest)
VALUES ('CORDILLERA', 'VPR', '8704', 1, 'VIDA01', 'FALAB', 'A', 'FALABELLA', 'ACC', 'UNICA', 'CLP', '2024-07-05', 5000, 'DCV');
INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico, Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Valor_Nominal, Custodia_Dest)
VALUES ('CORDILLERA', 'ARV', '8701', 1, 'VIDA01', 'SQM-B', 'A', 'SQM', 'ACC', 'B', 'CLP', 10000, 'DCV');
INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico, Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Valor_Nominal, Custodia_Dest)
VALUES ('CORDILLERA', 'ARV', '8701', 2, 'VIDA01', 'FALAB', 'A', 'FALABELLA', 'ACC', 'UNICA', 'CLP', 20000, 'DCV');
INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico, Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Valor_Nominal, Custodia_Dest)
VALUES ('CORDILLERA', 'ARV', '8701', 3, 'VIDA01', 'CFIRENTA', 'A', 'AGFANDES', 'CFI', 'A', 'CLP', 50000, 'DCV');
INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico, Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Valor_Nominal, Custodia_Dest)
VALUES ('CORDILLERA', 'ARV', '8701', 4, 'VIDA01', 'BSANTANDER', 'A', 'BSANTANDER', 'ACC', 'UNICA', 'CLP', 100000, 'DCV');
INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico, Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Valor_Nominal, Custodia_Dest)
VALUES ('CORDILLERA', 'ARV', '8702', 1, 'VIDA01', 'AAPL', 'A', 'APPLE', 'ACE', 'UNICA', 'USD', 500, 'PERSHING');
INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico, Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Valor_Nominal, Custodia_Dest)
VALUES ('CORDILLERA', 'ARV', '8702', 2, 'VIDA01', 'ISHEMERG', 'A', 'BLACKROCK', 'CFIE', 'UNICA', 'USD', 3000, 'PERSHING');
INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico, Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Valor_Nominal, Custodia_Dest)
VALUES ('CORDILLERA', 'ARV', '8703', 1, 'CUI01', 'SQM-B', 'A', 'SQM', 'ACC', 'B', 'CLP', 1000, 'DCV');

-- The valuation of the closing (amounts in pesos).
INSERT INTO YQ_RES_VALORIZA_RV (Empresa, Cartera, Fecha_Cierre, Transaccion, Nemotecnico, Instrumento, Serie, Comprometido, Cantidad, PRESENCIA_BUR, Valor_Libro, Valor_Super, Valor_Mercado_MC, Provision, Total_Final, Precio_prom_cpa, COSTO_CORREGIDO, Precio_Mdo)
VALUES ('CORDILLERA', 'VIDA01', '2024-06-28', 'ARV', 'SQM-B', 'ACC', 'B', 'T', 10000, 100, 18935000, 18935000, 18935000, 0, 18935000, 1750.25, 17503, 1893.50);
INSERT INTO YQ_RES_VALORIZA_RV (Empresa, Cartera, Fecha_Cierre, Transaccion, Nemotecnico, Instrumento, Serie, Comprometido, Cantidad, PRESENCIA_BUR, Valor_Libro, Valor_Super, Valor_Mercado_MC, Provision, Total_Final, Precio_prom_cpa, COSTO_CORREGIDO, Precio_Mdo)
VALUES ('CORDILLERA', 'VIDA01', '2024-06-28', 'ARV', 'FALAB', 'ACC', 'UNICA', 'T', 20000, 20, 56200000, 57000000, 57000000, 1250000, 55750000, 2700, 54000, 2850);
INSERT INTO YQ_RES_VALORIZA_RV (Empresa, Cartera, Fecha_Cierre, Transaccion, Nemotecnico, Instrumento, Serie, Comprometido, Cantidad, PRESENCIA_BUR, Valor_Libro, Valor_Super, Valor_Mercado_MC, Provision, Total_Final, Precio_prom_cpa, COSTO_CORREGIDO, Precio_Mdo)
VALUES ('CORDILLERA', 'VIDA01', '2024-06-28', 'ARV', 'AAPL', 'ACE', 'UNICA', 'T', 500, 0, 87960000, 87960000, 87960000, 0, 87960000, 165432.1, 0, 175920);
INSERT INTO YQ_RES_VALORIZA_RV (Empresa, Cartera, Fecha_Cierre, Transaccion, Nemotecnico, Instrumento, Serie, Comprometido, Cantidad, PRESENCIA_BUR, Valor_Libro, Valor_Super, Valor_Mercado_MC, Provision, Total_Final, Precio_prom_cpa, COSTO_CORREGIDO, Precio_Mdo)
VALUES ('CORDILLERA', 'VIDA01', '2024-06-28', 'ARV', 'CFIRENTA', 'CFI', 'A', 'T', 50000, 0, 522500000, 522500000, 522500000, 0, 522500000, 10100, 505000, 10450);
INSERT INTO YQ_RES_VALORIZA_RV (Empresa, Cartera, Fecha_Cierre, Transaccion, Nemotecnico, Instrumento, Serie, Comprometido, Cantidad, PRESENCIA_BUR, Valor_Libro, Valor_Super, Valor_Mercado_MC, Provision, Total_Final, Precio_prom_cpa, COSTO_CORREGIDO, Precio_Mdo)
VALUES ('CORDILLERA', 'VIDA01', '2024-06-28', 'ARV', 'ISHEMERG', 'CFIE', 'UNICA', 'T', 3000, 0, 121500000, 121500000, 121500000, 0, 121500000, 38000, 0, 40500);
INSERT INTO YQ_RES_VALORIZA_RV (Empresa, Cartera, Fecha_Cierre, Transaccion, Nemotecnico, Instrumento, Serie, Comprometido, Cantidad, PRESENCIA_BUR, Valor_Libro, Valor_Super, Valor_Mercado_MC, Provision, Total_Final, Precio_prom_cpa, COSTO_CORREGIDO, Precio_Mdo)
VALUES ('CORDILLERA', 'VIDA01', '2024-06-28', 'ARV', 'BSANTANDER', 'ACC', 'UNICA', 'T', 100000, 100, 4600000, 4600000, 4600000, 0, 4600000, 44, 4400, 46);
INSERT INTO YQ_RES_VALORIZA_RV (Empresa, Cartera, Fecha_Cierre, Transaccion, Nemotecnico, Instrumento, Serie, Comprometido, Cantidad, PRESENCIA_BUR, Valor_Libro, Valor_Super, Valor_Mercado_MC, Provision, Total_Final, Precio_prom_cpa, COSTO_CORREGIDO, Precio_Mdo)
VALUES ('CORDILLERA', 'CUI01', '2024-06-28', 'ARV', 'SQM-B', 'ACC', 'B', 'T', 1000, 100, 1893500, 1893500, 1893500, 0, 1893500, 1800, 1800, 1893.50);
INSERT INTO YQ_RES_VALORIZA_RV (Empresa, Cartera, Fecha_Cierre, Transaccion, Nemotecnico, Instrumento, Serie, Comprometido, Cantidad, PRESENCIA_BUR, Valor_Libro, Valor_Super, Valor_Mercado_MC, Provision, Total_Final, Precio_prom_cpa, COSTO_CORREGIDO, Precio_Mdo)
VALUES ('CORDILLERA', 'VIDA01', '2024-06-28', 'VPR', 'FALAB', 'ACC', 'UNICA', 'F', 5000, 20, 14050000, 14250000, 14250000, 0, 14250000, 2700, 13500, 2850);

-- The rights of the B2 generator window.
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_50_02', 'S', 'S', 'S', 'S');
