-- The credit equivalent of derivatives: the demo profile's rights to the calculation and the two
-- factor windows, one version of each factor table, the basket of the dollar, and at the May 2024
-- closing one swap (CLP liability against a UF asset) and one dollar forward of the demo company
-- with BancoEstado, both bought as hedges.
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_90_04', 'S', 'S', 'S', 'S');
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_11_01', 'S', 'S', 'S', 'S');
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_11_02', 'S', 'S', 'S', 'S');

INSERT INTO YQ_SUP_520_TASAS (Proceso, Fecha_Desde, Fecha_Hasta, Anos_Desde, Anos_Hasta, Factor) VALUES ('LIM-INV', '2020-01-01', NULL, 0, 1, 0);
INSERT INTO YQ_SUP_520_TASAS (Proceso, Fecha_Desde, Fecha_Hasta, Anos_Desde, Anos_Hasta, Factor) VALUES ('LIM-INV', '2020-01-01', NULL, 1.01, 5, 0.5);
INSERT INTO YQ_SUP_520_TASAS (Proceso, Fecha_Desde, Fecha_Hasta, Anos_Desde, Anos_Hasta, Factor) VALUES ('LIM-INV', '2020-01-01', NULL, 5.01, 99, 1.5);
INSERT INTO YQ_SUP_520_MONEDAS (Proceso, Fecha_Desde, Fecha_Hasta) VALUES ('LIM-INV', '2020-01-01', NULL);
INSERT INTO YQ_SUP_520_MONEDAS_DET (Proceso, Fecha_Desde, Clasificacion, Anos_Desde, Anos_Hasta, Factor) VALUES ('LIM-INV', '2020-01-01', 1, 0, 1, 1);
INSERT INTO YQ_SUP_520_MONEDAS_DET (Proceso, Fecha_Desde, Clasificacion, Anos_Desde, Anos_Hasta, Factor) VALUES ('LIM-INV', '2020-01-01', 1, 1.0001, 5, 5);
INSERT INTO YQ_SUP_520_MONEDAS_DET (Proceso, Fecha_Desde, Clasificacion, Anos_Desde, Anos_Hasta, Factor) VALUES ('LIM-INV', '2020-01-01', 1, 5.0001, 99, 7.5);
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('CANASTA', 1, 1, 'Monedas principales', 1, 1);
INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('X', 'MONEDA', 'USD', 'CANASTA', 1);

INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SVS-1835', 'OBJETIVB7', 'COBERTURA', '2000-01-01', NULL, 'CBE');

INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Cartera, Contraparte) VALUES ('CORDILLERA', 'S', '9101', '2024-05-02', 'VIDA01', 'BESTADO');
INSERT INTO YQ_TRA_FWD_CURVA (Empresa, Transaccion, Folio_Interno, Cartera, Fecha_Operacion, Contraparte, Moneda_Origen, Moneda_Conversion, Monto_Ope_UM, Monto_Ope_UM_Indice, Fecha_Vcto)
VALUES ('CORDILLERA', 'FWDV', '9201', 'VIDA01', '2024-05-10', 'BESTADO', 'USD', 'CLP', 2000000, 1880000000, '2025-05-31');
-- The swap's liability leg (item 1) and asset leg (item 2), and the forward.
INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd, Moneda_Instrum, Fecha_Vcto, Valor_Nominal, Valor_Pte_MC_Mdo, Motivo_Inv)
VALUES ('2024-05-31', 'CORDILLERA', 'VIDA01', 'S', '9101', 1, 'CLP', '2027-05-31', 1000000000, 1010000000, 'COBERTURA');
INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd, Moneda_Instrum, Fecha_Vcto, Valor_Nominal, Valor_Pte_MC_Mdo, Motivo_Inv)
VALUES ('2024-05-31', 'CORDILLERA', 'VIDA01', 'S', '9101', 2, 'UF', '2027-05-31', 26000, 1030000000, 'COBERTURA');
INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd, Moneda_Instrum, Fecha_Vcto, Valor_Nominal, Valor_Pte_MC_Mdo, Motivo_Inv)
VALUES ('2024-05-31', 'CORDILLERA', 'VIDA01', 'FWDV', '9201', 1, 'USD', '2025-05-31', 2000000, -5000000, 'COBERTURA');
