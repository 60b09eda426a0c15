-- The mutual's text files 25 and 26 at a closing of their own, 30 August 2024, so that their
-- ratings move no figure of the demo closing: portfolio VIDA (the one of the load templates, a
-- reserve fund of the mutual here) bought two BancoEstado time deposits in August; the first
-- matured on 26 August, the second is held at the closing and matures on 2 September.
INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('CORDILLERA', 'CARTERA', 'VIDA', 'CARTMUTUAL', 1);

INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Cartera, Contraparte, Moneda_Operacion, Folio_Preimpreso, Fecha_De_Pago, Fecha_Vcto_Pacto, Tipo_De_Pago)
VALUES ('CORDILLERA', 'CRF', '98001', '2024-08-05', 'VIDA', 'BESTADO', 'CLP', 'P-98001', '2024-08-05', NULL, 'PH');
INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Cartera, Contraparte, Moneda_Operacion, Folio_Preimpreso, Fecha_De_Pago, Fecha_Vcto_Pacto, Tipo_De_Pago)
VALUES ('CORDILLERA', 'CRF', '98002', '2024-08-12', 'VIDA', 'BESTADO', 'CLP', 'P-98002', '2024-08-12', NULL, 'PH');
INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico, Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Fecha_Emision, Fecha_Vencimiento, Valor_Nominal, Tasa_Mercado, Tasa_Emision, Tipo_Nominales, Valor_Invertido_MC, Valor_Invertido_UM, Custodia_Dest, Porcen_Valor_PAR)
VALUES ('CORDILLERA', 'CRF', '98001', 1, 'VIDA', 'FNBES-260824', 'U', 'BESTADO', 'DPF', 'FNBES-260824', 'CLP', '2024-08-05', '2024-08-26', 80000000, 5.40, 5.40, 'I', 80000000, 80000000, 'DCV', 100);
INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico, Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Fecha_Emision, Fecha_Vencimiento, Valor_Nominal, Tasa_Mercado, Tasa_Emision, Tipo_Nominales, Valor_Invertido_MC, Valor_Invertido_UM, Custodia_Dest, Porcen_Valor_PAR)
VALUES ('CORDILLERA', 'CRF', '98002', 1, 'VIDA', 'FNBES-020924', 'U', 'BESTADO', 'DPF', 'FNBES-020924', 'CLP', '2024-08-12', '2024-09-02', 120000000, 5.52, 5.52, 'I', 120000000, 120000000, 'DCV', 100);

-- The default agency's ratings of the two deposits, by series and ticker, from their issue.
INSERT INTO YQ_FIN_CL_RIESGOS (COD_EMP_SERIE, COD_INST_SERIE, SERIE_CLASIF, F_CLASIF_SERIE, ORIGEN, TIPO_CLASIF, NEMOTECNICO, CLASIF_SERIE)
VALUES ('BESTADO', 'DPF', 'FNBES-260824', '2024-08-05', 'FELLERRATE', 'LP', 'FNBES-260824', 'AAA');
INSERT INTO YQ_FIN_CL_RIESGOS (COD_EMP_SERIE, COD_INST_SERIE, SERIE_CLASIF, F_CLASIF_SERIE, ORIGEN, TIPO_CLASIF, NEMOTECNICO, CLASIF_SERIE)
VALUES ('BESTADO', 'DPF', 'FNBES-020924', '2024-08-12', 'FELLERRATE', 'LP', 'FNBES-020924', 'AA+');

-- Tables 1 to 3 of the reserve fund for August, as their runs store them: both purchases with what
-- they pay at maturity as units, the first deposit paid at maturity (80,000,000 x 1.054^(21/365))
-- and the second one held, worth 120,000,000 x 1.0552^(18/365) at the closing.
INSERT INTO YQ_SUP_CUADRO_1 (EMPRESA, CARTERA, TRANSACCION, FOLIO_INTERNO, ITEM_OMD, FECHA_INICIAL, FECHA_FINAL, PLAZO, NUMERO_UNIDADES, VALOR_INVERTIDO_UM, VALOR_INVERTIDO_MC, VALOR_PAR_UM, VALOR_PAR_MC, VALOR_MERCADO_UM, VALOR_MERCADO_MC, VALOR_CONTABLE_UM, VALOR_CONTABLE_MC, Nemotecnico)
VALUES ('CORDILLERA', 'VIDA', 'CRF', '98001', 1, '2024-08-01', '2024-08-30', 'C', 80242436, 80000000, 80000000, 80000000, 80000000, '80000000', 80000000, 80000000, 80000000, 'FNBES-260824');
INSERT INTO YQ_SUP_CUADRO_1 (EMPRESA, CARTERA, TRANSACCION, FOLIO_INTERNO, ITEM_OMD, FECHA_INICIAL, FECHA_FINAL, PLAZO, NUMERO_UNIDADES, VALOR_INVERTIDO_UM, VALOR_INVERTIDO_MC, VALOR_PAR_UM, VALOR_PAR_MC, VALOR_MERCADO_UM, VALOR_MERCADO_MC, VALOR_CONTABLE_UM, VALOR_CONTABLE_MC, Nemotecnico)
VALUES ('CORDILLERA', 'VIDA', 'CRF', '98002', 1, '2024-08-01', '2024-08-30', 'C', 120371534, 120000000, 120000000, 120000000, 120000000, '120000000', 120000000, 120000000, 120000000, 'FNBES-020924');
INSERT INTO YQ_SUP_CUADRO_2 (Empresa, Cartera, Transaccion, Folio_interno, Item_OMD, Fecha_Inicial, Fecha_Final, Plazo, Rescate, Numero_Unidades, Utilidad_Perdida, Fecha_Vencimiento, Valor_Par_UM, Valor_Par_MC, Valor_Invertido_UM, Valor_Invertido_MC, Valor_Mercado_UM, Valor_Mercado_MC, Valor_Contable_UM, Valor_Contable_MC, Sorteo, Fecha_Movimiento, Nemotecnico)
VALUES ('CORDILLERA', 'VIDA', 'CRF', '98001', 1, '2024-08-01', '2024-08-30', 'C', 'R', 80242436, 0, '2024-08-26', 0, 0, 80242436, 80242436, 0, 0, 0, 0, 'N', '2024-08-26', 'FNBES-260824');
INSERT INTO YQ_SUP_CUADRO_3 (Empresa, Transaccion, Cartera, Folio_interno, Item_OMD, Nemotecnico, Fecha_Cierre, Fecha_Emision, Plazo, Numero_Unidades, Tasa_Mercado_Mdo, Valor_Invertido_UM, Valor_Invertido_MC, Valor_Par_UM, Valor_Par_MC, Valor_Contable_UM, Valor_Contable_MC, Valor_Mercado_UM, Valor_Mercado_MC)
VALUES ('CORDILLERA', 'CRF', 'VIDA', '98002', 1, 'FNBES-0209', '2024-08-30', '2024-08-12', 'C', 120371534, 0, 120318387, 120318387, 120318387, 120318387, 120318387, 120318387, 0, 0);

-- The files' windows open at this closing and its month.
UPDATE YQ_SYS_PARAM_PROCESO SET Valor = '01/08/2024' WHERE Proceso = 'ARCHIVO25' AND Parametro = 'FECHA_INI';
UPDATE YQ_SYS_PARAM_PROCESO SET Valor = '30/08/2024' WHERE Proceso = 'ARCHIVO25' AND Parametro = 'FECHA_CIER';
UPDATE YQ_SYS_PARAM_PROCESO SET Valor = '30/08/2024' WHERE Proceso = 'ARCHIVO26' AND Parametro = 'FECHA_CIER';
