-- The SUSESO equity stock and the Circular 3717 notes 7 and 8 of the demo closing of 28 June 2024:
-- the three windows in the demo profile and their last choices, the supervisor's codes and custody
-- class of shares (not custodiable, as the B2 file of the closing reads them) and fund units, the
-- beta of the CMPC share, two purchases of CMPC shares in 2023 of which a sale left 300 open, and
-- the valuation on its purchase day of the peso bank bond BEST-D of VIDA01, from which the notes
-- start its period. The other positions of the closing have no valuation on their purchase day, so
-- the notes list them among their errors.
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SUS_02_03', 'S', 'S', 'S', 'S');
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SUS_02_05_01', 'S', 'S', 'S', 'S');
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SUS_02_05_02', 'S', 'S', 'S', 'S');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('NOTA8', 'FECHACIERR', '28/06/2024');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('NOTA8', 'FECHCIEANT', '31/12/2023');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('NOTA9', 'FECHACIERR', '28/06/2024');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('NOTA9', 'FECHCIEANT', '31/12/2023');

INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SUSESO', 'INSTRUM', 'ACC', '2024-01-01', NULL, 'ACC');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SUSESO', 'INSTRUM', 'CFM', '2024-01-01', NULL, 'CFM');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SUSESO', 'MONEDA', 'CFMAHORRO', '2024-01-01', NULL, '$$');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SUSESO', 'RUNFONDO', 'CFMAHORRO', '2024-01-01', NULL, '8123-4');
INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('X', 'INSTRUM', 'ACC', 'CUSTODIA', 3);
INSERT INTO YQ_FIN_PRECIOS (Nemotecnico, Tipo_Precio, Fecha_Precio, Tipo, Precio, Moneda) VALUES ('CMPC', 'BETA', '2024-06-28', NULL, 0.85, 'CLP');

INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Cartera, Contraparte, Moneda_Operacion, Folio_Preimpreso, Fecha_De_Pago, Fecha_Vcto_Pacto, Tipo_De_Pago)
VALUES ('CORDILLERA', 'CRV', '9221', '2023-03-10', 'VIDA01', 'CMPC', 'CLP', 'P-9221', '2023-03-13', NULL, 'PH');
INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Cartera, Contraparte, Moneda_Operacion, Folio_Preimpreso, Fecha_De_Pago, Fecha_Vcto_Pacto, Tipo_De_Pago)
VALUES ('CORDILLERA', 'CRV', '9222', '2023-06-15', 'VIDA01', 'CMPC', 'CLP', 'P-9222', '2023-06-16', NULL, 'PH');
INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Cartera, Contraparte, Moneda_Operacion, Folio_Preimpreso, Fecha_De_Pago, Fecha_Vcto_Pacto, Tipo_De_Pago)
VALUES ('CORDILLERA', 'VRV', '9223', '2023-09-20', 'VIDA01', 'CMPC', 'CLP', 'P-9223', '2023-09-21', NULL, 'PH');
INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico, Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Valor_Nominal, Valor_Invertido_MC, Valor_Invertido_UM, Custodia_Dest)
VALUES ('CORDILLERA', 'CRV', '9221', 1, 'VIDA01', 'CMPC', 'R', 'CMPC', 'ACC', 'UNICA', 'CLP', 1000, 1750000, 1750000, 'DCV');
INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico, Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Valor_Nominal, Valor_Invertido_MC, Valor_Invertido_UM, Custodia_Dest)
VALUES ('CORDILLERA', 'CRV', '9222', 1, 'VIDA01', 'CMPC', 'R', 'CMPC', 'ACC', 'UNICA', 'CLP', 500, 900000, 900000, 'DCV');
INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico, Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Valor_Nominal, Valor_Invertido_MC, Valor_Invertido_UM, Custodia_Dest)
VALUES ('CORDILLERA', 'VRV', '9223', 1, 'VIDA01', 'CMPC', 'R', 'CMPC', 'ACC', 'UNICA', 'CLP', 1200, 2200000, 2200000, 'DCV');

INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd, Emisor, Instrumento, Serie, Nemotecnico, Moneda_Instrum, Fecha_Emision, Fecha_Vcto, Valor_Nominal, Tasa_Compra, Tasa_Mercado_Mdo, Valor_Pte_UM_Mdo, Valor_Pte_MC_Mdo, Valor_Pte_UM_Cpa, Valor_Pte_MC_Cpa)
VALUES ('2024-05-20', 'CORDILLERA', 'VIDA01', 'CRF', '8501', 1, 'BESTADO', 'BB', 'D', 'BEST-D', 'CLP', '2021-09-01', '2031-09-01', 200000000, 5.1, 5.1, 193400000, 193400000, 193400000, 193400000);
