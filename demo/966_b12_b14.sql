-- Files B12 and B14: the code lists their maintainers offer, and the closing of 29 March 2024 for
-- file B14: the bond 1001/1 of VIDA01 (10,000 UF of BCU0300130) committed as margin in two open
-- margin operations, 4,000 UF with BancoEstado (national) and 1,500 UF with a foreign bank known
-- by its LEI.
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_50_B14', 'S', 'S', 'S', 'S');

INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPOTASA', 'F', 'Tasa fija');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPOTASA', 'V', 'Tasa variable');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('MOROSIDAD', '0', 'Al día');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('MOROSIDAD', '1', 'Hasta 30 días');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('POSCIAB14', 'RG', 'Recibe garantía');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('POSCIAB14', 'CG', 'Constituye garantía');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPGARAB14', 'MI', 'Margen inicial');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPGARAB14', 'MV', 'Margen de variación');

INSERT INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Juridico_Natural, Razon_Social_Pat, Nombre_Fanta_Mat, Nombres, Credencial)
VALUES ('JPMCB', 'J', 'JPMorgan Chase Bank N.A.', 'JPMorgan', NULL, NULL);
INSERT INTO YQ_SYS_ID_DIR (Codigo_Identidad, Item_Dir, Descripcion, Codigo_Geo, Fecha_Desde, Fecha_Hasta)
VALUES ('JPMCB', 1, '383 Madison Avenue, New York', 'US', '2000-01-01', NULL);

INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('LEI', 'IDENTIDAD', 'JPMCB', '2000-01-01', NULL, '7H6GLXDRUGQFU57RNE97');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('TIPGARAB14', 'IDENTIDAD', 'BESTADO', '2000-01-01', NULL, 'MI');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('TIPGARAB14', 'IDENTIDAD', 'JPMCB', '2000-01-01', NULL, 'MV');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('B14-GARAN', 'IDENTIDAD', 'BESTADO', '2000-01-01', NULL, '000502');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('B14-GARAN', 'IDENTIDAD', 'JPMCB', '2000-01-01', NULL, '000501');

-- The two margin operations, each pledging part of 1001/1.
INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Cartera, Contraparte, Moneda_Operacion, Folio_Preimpreso, Fecha_De_Pago, Fecha_Vcto_Pacto, Tipo_De_Pago)
VALUES ('CORDILLERA', 'MARGEN', '9661', '2024-03-20', 'VIDA01', 'BESTADO', 'CLP', 'M-9661', '2024-03-20', '2024-04-30', 'PH');
INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Cartera, Contraparte, Moneda_Operacion, Folio_Preimpreso, Fecha_De_Pago, Fecha_Vcto_Pacto, Tipo_De_Pago)
VALUES ('CORDILLERA', 'MARGEN', '9662', '2024-03-25', 'VIDA01', 'JPMCB', 'USD', 'M-9662', '2024-03-25', '2024-06-28', 'PH');
INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico, Emisor, Instrumento, Serie, Moneda_Instrum, Valor_Nominal, Folio_Interno_Rel, Transaccion_Rel, Item_Omd_Rel)
VALUES ('CORDILLERA', 'MARGEN', '9661', 1, 'VIDA01', 'BCU0300130', 'BCENTRAL', 'BCU', 'BCU0300130', 'UF', 4000, '1001', 'CRF', 1);
INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico, Emisor, Instrumento, Serie, Moneda_Instrum, Valor_Nominal, Folio_Interno_Rel, Transaccion_Rel, Item_Omd_Rel)
VALUES ('CORDILLERA', 'MARGEN', '9662', 1, 'VIDA01', 'BCU0300130', 'BCENTRAL', 'BCU', 'BCU0300130', 'UF', 1500, '1001', 'CRF', 1);

-- The committed position valued at the closing. File B14 reports it once the B1 read step of that
-- closing has written its B1 work row.
INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd, Emisor, Instrumento, Serie, Nemotecnico, Moneda_Instrum, Valor_Nominal, Valor_Pte_UM_Cpa, Valor_Pte_MC_Cpa, Valor_Pte_UM_Mdo, Valor_Pte_MC_Mdo, Comprometido)
VALUES ('2024-03-29', 'CORDILLERA', 'VIDA01', 'CRF', '1001', 1, 'BCENTRAL', 'BCU', 'BCU0300130', 'BCU0300130', 'UF', 10000, 9950.1234, 372600000, 9960.5, 373001600, 'M');
