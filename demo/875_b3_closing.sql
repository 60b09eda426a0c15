-- The closing of 28 June 2024 of the demo company for the supervisor's file B3: fund units of the
-- portfolio PATRIM01 held in both valuations.
--   CFMAHORRO  mutual fund bought as a fixed-income position (its units are a unit of account whose
--              RUN is 8401-K), held since May: its invested value comes from the May ledger
--   CFMRENTA   mutual fund held as an equity position, custody DCV
--   CFMGLOBAL  mutual fund held as an equity position whose ticker has no RUN: refused with its
--              error row
-- Every mutual fund (instrument CFM) is custodiable.

INSERT INTO YQ_FIN_INSTRUM (Cod_Instrumento, Nom_Instrumento, Tipo_Instrumento, Tip_Tas_Valor_PAR, Tip_Tas_Valor_PTE, SI_NO_DESCRIPTOR)
VALUES ('CFM', 'Cuotas de Fondos Mutuos', 'RV', NULL, NULL, 'N');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SVS-1835', 'INSTRUM', 'CFM', '2000-01-01', NULL, 'CFM');
INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('X', 'INSTRUM', 'CFM', 'CUSTODIA', 1);
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('SUPERB3', 'CUSTODIA1', 'Custodiables');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('SUPERB3', 'CUSTODIA2', 'Excepciones');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('SUPERB3', 'CUSTODIA3', 'No Custodiables');

-- The fund held as a unit of account: its value in pesos and its RUN.
INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Descripcion_Moneda, Tipo_Moneda, nacion_moneda, Unidad_Conversion, TIPO_UNI_VARIACION, UNIDAD_MEDIDA_MON)
VALUES ('CFMAHORRO', 'Cuota Fondo Mutuo Ahorro Andes', 'I', 'CL', 'CLP', 'TIEMPO', 'DIA');
INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad, Valor_Moneda, Tipo) VALUES ('CFMAHORRO', 'BC', 'CLP', '2024-06-28', 1650.3, NULL);
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SVS-1835', 'MONEDA', 'CFMAHORRO', '2000-01-01', NULL, '8401-K');

-- The funds' tickers and their fund types.
INSERT INTO YQ_FIN_NEM_RVARI (Codigo_Nemotecnico, Fecha_Desde, Fecha_Hasta, Codigo_Identidad, Codigo_Instrumento, Serie, Sector, Pais, Run, Moneda, Descripcion)
VALUES ('CFMRENTA', '2015-01-01', NULL, 'AGFANDES', 'CFM', 'A', 'FONDOS', 'CL', '9555-2', 'CLP', 'Fondo Mutuo Renta Andes serie A');
INSERT INTO YQ_FIN_NEM_RVARI (Codigo_Nemotecnico, Fecha_Desde, Fecha_Hasta, Codigo_Identidad, Codigo_Instrumento, Serie, Sector, Pais, Run, Moneda, Descripcion)
VALUES ('CFMGLOBAL', '2018-01-01', NULL, 'AGFANDES', 'CFM', 'B', 'FONDOS', 'CL', NULL, 'CLP', 'Fondo Mutuo Global Andes serie B');
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('TIPFON2202', 875, 875, 'RF', 3, 1);
INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('X', 'NEMRVAR', 'CFMAHORRO', 'TIPFON2202', 875);
INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('X', 'NEMRVAR', 'CFMRENTA', 'TIPFON2202', 875);
INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('X', 'NEMRVAR', 'CFMGLOBAL', 'TIPFON2202', 873);

-- The purchases: the fixed-income one in May, the equity ones in June.
INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Cartera, Contraparte, Moneda_Operacion, Folio_Preimpreso, Fecha_De_Pago, Fecha_Vcto_Pacto, Tipo_De_Pago)
VALUES ('CORDILLERA', 'CRF', '8751', '2024-05-10', 'PATRIM01', 'BESTADO', 'CLP', 'P-8751', '2024-05-10', NULL, 'PH');
INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico, Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Valor_Nominal, Valor_Invertido_MC, Valor_Invertido_UM, Custodia_Dest)
VALUES ('CORDILLERA', 'CRF', '8751', 1, 'PATRIM01', 'CFMAHORRO', 'C', 'AGFANDES', 'CFM', NULL, 'CFMAHORRO', 1234.56789, 1950000, 1234.56789, 'DCV');
INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Cartera, Contraparte, Moneda_Operacion, Folio_Preimpreso, Fecha_De_Pago, Fecha_Vcto_Pacto, Tipo_De_Pago)
VALUES ('CORDILLERA', 'CRV', '8752', '2024-06-03', 'PATRIM01', 'BESTADO', 'CLP', 'P-8752', '2024-06-03', NULL, 'PH');
INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico, Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Valor_Nominal, Valor_Invertido_MC, Custodia_Dest)
VALUES ('CORDILLERA', 'CRV', '8752', 1, 'PATRIM01', 'CFMRENTA', 'A', 'AGFANDES', 'CFM', 'A', 'CLP', 20000, 29800000, 'DCV');
INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico, Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Valor_Nominal, Valor_Invertido_MC, Custodia_Dest)
VALUES ('CORDILLERA', 'CRV', '8752', 2, 'PATRIM01', 'CFMGLOBAL', 'A', 'AGFANDES', 'CFM', 'B', 'CLP', 5000, 6100000, 'DCV');

-- The valuations of the closing and the ledger of May and June.
INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd, Emisor, Instrumento, Serie, Nemotecnico, Moneda_Instrum, Valor_Nominal, Valor_Pte_MC_Cpa, Valor_Pte_MC_Mdo, Comprometido, Motivo_Inv)
VALUES ('2024-06-28', 'CORDILLERA', 'PATRIM01', 'CRF', '8751', 1, 'AGFANDES', 'CFM', NULL, 'CFMAHORRO', 'CFMAHORRO', 1234.56789, 2037407, 2037407, 'N', NULL);
INSERT INTO YQ_RES_MAYOR (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd, Valor_Nominal, Valor_Invertido_MC, Corr_Monetaria)
VALUES ('2024-05-31', 'CORDILLERA', 'PATRIM01', 'CRF', '8751', 1, 1234.56789, 1950000, 0);
INSERT INTO YQ_RES_MAYOR (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd, Valor_Nominal, Valor_Invertido_MC, Corr_Monetaria)
VALUES ('2024-06-28', 'CORDILLERA', 'PATRIM01', 'CRF', '8751', 1, 1234.56789, 1950000, 12500);
INSERT INTO YQ_RES_VALORIZA_RV (Empresa, Cartera, Fecha_Cierre, Transaccion, Nemotecnico, Instrumento, Serie, Comprometido, Cantidad, PRESENCIA_BUR, Valor_Libro, Valor_Super, Valor_Mercado_MC, Provision, Total_Final, Precio_prom_cpa, COSTO_CORREGIDO, Precio_Mdo)
VALUES ('CORDILLERA', 'PATRIM01', '2024-06-28', 'CRV', 'CFMRENTA', 'CFM', 'A', 'T', 20000, 0, 30469134, 30469134, 30469134, 0, 30469134, 1490, 29800000, 1523.4567);
INSERT INTO YQ_RES_VALORIZA_RV (Empresa, Cartera, Fecha_Cierre, Transaccion, Nemotecnico, Instrumento, Serie, Comprometido, Cantidad, PRESENCIA_BUR, Valor_Libro, Valor_Super, Valor_Mercado_MC, Provision, Total_Final, Precio_prom_cpa, COSTO_CORREGIDO, Precio_Mdo)
VALUES ('CORDILLERA', 'PATRIM01', '2024-06-28', 'CRV', 'CFMGLOBAL', 'CFM', 'B', 'T', 5000, 0, 6250000, 6250000, 6250000, 0, 6250000, 1220, 6100000, 1250);

-- The rights of the B3 generator window.
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_50_03', 'S', 'S', 'S', 'S');
