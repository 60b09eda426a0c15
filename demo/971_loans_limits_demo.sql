-- The mortgage-loan loads write their loans under the purchase transaction "C", while the demo's
-- fixed-income purchases are "CRF". The demo holds one loan bought under "C": the loan the general
-- data load's template describes (folio 123456, item 999), with the codes its sample line uses, so
-- that the template, once its title line is removed as it says, loads as it is. It was bought after
-- every demo closing, so that no closing's figures change.
INSERT INTO YQ_SYS_TRAN_IMPLIC (Codigo_Transaccion, Implicancia) VALUES ('C', 'COMPRA');
INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Cartera, Contraparte, Moneda_Operacion, Folio_Preimpreso, Fecha_De_Pago, Fecha_Vcto_Pacto, Tipo_De_Pago)
VALUES ('CORDILLERA', 'C', '123456', '2027-03-01', 'VIDA01', 'BESTADO', 'CLP', 'P-123456', '2027-03-01', NULL, 'PH');
INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico, Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Fecha_Emision, Fecha_Vencimiento, Valor_Nominal, Tasa_Mercado, Tasa_Emision, Tipo_Nominales, Valor_Invertido_MC, Valor_Invertido_UM, Custodia_Dest)
VALUES ('CORDILLERA', 'C', '123456', 999, 'VIDA01', 'MH-123456', 'N', 'BESTADO', 'MH', '123456', 'UF', '2021-06-30', '2041-06-30', 2000, 4.5, 4.5, 'F', 0, 0, 'DCV');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('FINALIDAD', 'B', 'Construcción de Vivienda');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPCRE', 'FG', 'Fines Generales con Garantía');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('GRUPOSEMP', 'GRUPO_100', 'Grupo de la plantilla de carga');

-- The demo company keeps its property register with the Chilean load, its template and the
-- validity close.
INSERT INTO YQ_SYS_TRAN_IMPLIC (Codigo_Transaccion, Implicancia) VALUES ('CORDILLERA', 'CARGABRAIZ');

-- The limits process LIM-TIPOS reaches the kinds of limit that LIM-INV leaves aside, over the
-- closing of 28 June 2024 in VIDA01 (its values in 850_b1_closing.sql): the bank and company bonds
-- of group TITDEUDA (BEST-D 193,020,000, BEST-F 100,000,000, BCMPC-H 180,459,185 at purchase
-- value, 473,479,185 in all) against
-- T01: per issuer classification, at most 60% of the group itself (284,087,511): the banks hold
--      293,020,000 and exceed it, the companies 180,459,185;
-- T02: per syndicated credit, at most 10% of the credit's 1,500,000 UF, in pesos at the UF of the
--      closing (37,564.36): 5,634,654,000 for CMPC-2024-01, which the CMPC bond stands for;
-- T03: per issuer with the related issuers weighted at 50% (BancoEstado, 146,510,000), at most
--      40% of the limit's own groups (189,391,674);
-- T04: one total of the positions' values under the rate sensitivity SENS-TASA (463,000,000),
--      at most 80% of the same sensitivity (370,400,000).
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('PROCLIMITE', 'LIM-TIPOS', 'Límites por clase de suma y de base');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPINVLIM', 'CREDITO', 'Por crédito sindicado');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('PORCLIMITE', 'GRUPOINS', 'Grupos de instrumentos del límite');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('PORCLIMITE', 'MONTOCRED', 'Monto del crédito');

-- An instrument's supervisor group is the first code listing it: this one sorts after RF1122.
INSERT INTO YQ_SUP_251_RTPR (Codigo_RTPR, Descripcion, Descripcion2, Clasif_251, Nodo, Nacion, Fecha_Desde, Fecha_Hasta, Tipo_Grupo)
VALUES ('TITDEUDA', 'Bonos bancarios y de empresas', '', '', 0, ' ', '2024-01-01', NULL, 'INSTRUMENT');
INSERT INTO YQ_SUP_251_RTPR_DET (CODIGO_RTPR, Fecha_Desde, Instrumento, Clasif_Riesgo, Operacion, Incluye_Sin_Clasif, Incluye_No_Elegibles, Nodo, Nodo_Excluye, Nodo_Emisor, PORCENTAJE_MAX, MESES)
VALUES ('TITDEUDA', '2024-01-01', 'BB', '', '', 'N', 'N', 0, 0, 0, 0, 0);
INSERT INTO YQ_SUP_251_RTPR_DET (CODIGO_RTPR, Fecha_Desde, Instrumento, Clasif_Riesgo, Operacion, Incluye_Sin_Clasif, Incluye_No_Elegibles, Nodo, Nodo_Excluye, Nodo_Emisor, PORCENTAJE_MAX, MESES)
VALUES ('TITDEUDA', '2024-01-01', 'BE', '', '', 'N', 'N', 0, 0, 0, 0, 0);

-- The issuers' sector, the classification T01 sums by.
INSERT INTO YQ_SYS_CLASIFICA (Codigo_Objeto, Descripcion_Objeto) VALUES ('SECTOREMI', 'Sector del emisor');
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('SECTOREMI', 1, 1, 'BANCOS', 1, 1);
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('SECTOREMI', 2, 2, 'EMPRESAS', 2, 1);
INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('X', 'EMISOR', 'BESTADO', 'SECTOREMI', 1);
INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('X', 'EMISOR', 'CMPC', 'SECTOREMI', 2);

-- The company's share of CMPC's syndicated credit is held through its CMPC bond.
INSERT INTO YQ_TRA_OMD_DAT_CRESIN (Empresa, Transaccion, Folio_Interno, Item_Omd, ID_Credito, Nombre_Deudor, Credencial, Porc_Participacion, Monto_Prestamo, Moneda, Lider, Clasificacion_bco_lider)
VALUES ('CORDILLERA', 'CRF', '8502', 1, 'CMPC-2024-01', 'EMPRESAS CMPC S.A.', '90222000-3', 12, 180000, 'UF', 'BESTADO', 'A');

-- The rate sensitivity of the bonds at the closing.
INSERT INTO YQ_RES_SENSIBILIZACION (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd, Proceso, Valor_Valuacion_MC) VALUES ('2024-06-28', 'CORDILLERA', 'VIDA01', 'CRF', '8501', 1, 'SENS-TASA', 190000000);
INSERT INTO YQ_RES_SENSIBILIZACION (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd, Proceso, Valor_Valuacion_MC) VALUES ('2024-06-28', 'CORDILLERA', 'VIDA01', 'CRF', '8502', 1, 'SENS-TASA', 175000000);
INSERT INTO YQ_RES_SENSIBILIZACION (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd, Proceso, Valor_Valuacion_MC) VALUES ('2024-06-28', 'CORDILLERA', 'VIDA01', 'CRF', '8503', 1, 'SENS-TASA', 98000000);

INSERT INTO YQ_SUP_251_LIM (Proceso, Codigo_Limite, Descripcion, Clasif_Cartera, Nodo, Tipo_Limite, Relacion_Cia, Suma_Inversion, Codigo_Porcentaje, Codigo_Porcentaje_Min, Porc_Codigo_Limite, Tipo_Def_Limite, Porcentaje, Porcentaje_Min, Porcentaje_Cia, TipoClasif_Emisor, Tipo_Reserva, Valor_Comparacion, Moneda, Fecha_Desde, Fecha_Hasta)
VALUES ('LIM-TIPOS', 'T01', 'POR SECTOR DEL EMISOR', '', 0, 'EMISOR', '', 'EMICLASIF', 'TITDEUDA', '', '', 'PORCENTAJE', 60, 0, 0, 'SECTOREMI', '', 'VP', '', '2024-01-01', NULL);
INSERT INTO YQ_SUP_251_LIM (Proceso, Codigo_Limite, Descripcion, Clasif_Cartera, Nodo, Tipo_Limite, Relacion_Cia, Suma_Inversion, Codigo_Porcentaje, Codigo_Porcentaje_Min, Porc_Codigo_Limite, Tipo_Def_Limite, Porcentaje, Porcentaje_Min, Porcentaje_Cia, TipoClasif_Emisor, Tipo_Reserva, Valor_Comparacion, Moneda, Fecha_Desde, Fecha_Hasta)
VALUES ('LIM-TIPOS', 'T02', 'POR CREDITO SINDICADO', '', 0, 'CREDITO', '', 'CREDITO', 'MONTOCRED', '', '', 'PORCENTAJE', 10, 0, 0, '', '', 'VP', '', '2024-01-01', NULL);
INSERT INTO YQ_SUP_251_LIM (Proceso, Codigo_Limite, Descripcion, Clasif_Cartera, Nodo, Tipo_Limite, Relacion_Cia, Suma_Inversion, Codigo_Porcentaje, Codigo_Porcentaje_Min, Porc_Codigo_Limite, Tipo_Def_Limite, Porcentaje, Porcentaje_Min, Porcentaje_Cia, TipoClasif_Emisor, Tipo_Reserva, Valor_Comparacion, Moneda, Fecha_Desde, Fecha_Hasta)
VALUES ('LIM-TIPOS', 'T03', 'EMISORES CON RELACIONADOS', '', 0, 'EMISOR', 'RELACION', 'EMIINSTRUM', 'GRUPOINS', '', '', 'PORCENTAJE', 40, 0, 50, '', '', 'VP', '', '2024-01-01', NULL);
INSERT INTO YQ_SUP_251_LIM (Proceso, Codigo_Limite, Descripcion, Clasif_Cartera, Nodo, Tipo_Limite, Relacion_Cia, Suma_Inversion, Codigo_Porcentaje, Codigo_Porcentaje_Min, Porc_Codigo_Limite, Tipo_Def_Limite, Porcentaje, Porcentaje_Min, Porcentaje_Cia, TipoClasif_Emisor, Tipo_Reserva, Valor_Comparacion, Moneda, Fecha_Desde, Fecha_Hasta)
VALUES ('LIM-TIPOS', 'T04', 'SENSIBILIZACION DE TASA', '', 0, 'GRUPO', '', '', 'SENS-TASA', '', '', 'PORCENTAJE', 80, 0, 0, '', '', 'VP', '', '2024-01-01', NULL);
INSERT INTO YQ_SUP_251_LIM_DET (Proceso, Codigo_Limite, Fecha_Desde, Codigo_RTPR, Sin_Pres_Bursatil, Clasif_Riesgo, Operacion, Presencia_Bursatil, Aplica_Equiv, Incluye_Sin_Clasif, Clasif_251, Nodo, Nacion, Emisor, Operador_Motivo, Motivo, Operador_Duration, Duration, Anos_Vcto, Fecha_Ref_Vcto, Operador_Plazo, Clasificadora_Riesgo, Estrategia)
VALUES ('LIM-TIPOS', 'T01', '2024-01-01', 'TITDEUDA', ' ', '', '', 0, ' ', ' ', '', 0, ' ', '', '', '', '', 0, 0, '', '', '', '');
INSERT INTO YQ_SUP_251_LIM_DET (Proceso, Codigo_Limite, Fecha_Desde, Codigo_RTPR, Sin_Pres_Bursatil, Clasif_Riesgo, Operacion, Presencia_Bursatil, Aplica_Equiv, Incluye_Sin_Clasif, Clasif_251, Nodo, Nacion, Emisor, Operador_Motivo, Motivo, Operador_Duration, Duration, Anos_Vcto, Fecha_Ref_Vcto, Operador_Plazo, Clasificadora_Riesgo, Estrategia)
VALUES ('LIM-TIPOS', 'T02', '2024-01-01', 'TITDEUDA', ' ', '', '', 0, ' ', ' ', '', 0, ' ', '', '', '', '', 0, 0, '', '', '', '');
INSERT INTO YQ_SUP_251_LIM_DET (Proceso, Codigo_Limite, Fecha_Desde, Codigo_RTPR, Sin_Pres_Bursatil, Clasif_Riesgo, Operacion, Presencia_Bursatil, Aplica_Equiv, Incluye_Sin_Clasif, Clasif_251, Nodo, Nacion, Emisor, Operador_Motivo, Motivo, Operador_Duration, Duration, Anos_Vcto, Fecha_Ref_Vcto, Operador_Plazo, Clasificadora_Riesgo, Estrategia)
VALUES ('LIM-TIPOS', 'T03', '2024-01-01', 'TITDEUDA', ' ', '', '', 0, ' ', ' ', '', 0, ' ', '', '', '', '', 0, 0, '', '', '', '');
INSERT INTO YQ_SUP_251_LIM_DET (Proceso, Codigo_Limite, Fecha_Desde, Codigo_RTPR, Sin_Pres_Bursatil, Clasif_Riesgo, Operacion, Presencia_Bursatil, Aplica_Equiv, Incluye_Sin_Clasif, Clasif_251, Nodo, Nacion, Emisor, Operador_Motivo, Motivo, Operador_Duration, Duration, Anos_Vcto, Fecha_Ref_Vcto, Operador_Plazo, Clasificadora_Riesgo, Estrategia)
VALUES ('LIM-TIPOS', 'T04', '2024-01-01', 'TITDEUDA', ' ', '', '', 0, ' ', ' ', '', 0, ' ', '', '', '', '', 0, 0, '', '', '', '');
