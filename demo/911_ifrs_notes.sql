-- IFRS notes. Note 9 (menu "Revelaciones IFRS") over the year-end closing of 31 December 2024: three
-- time deposits held to maturity (motive VENCIM, valued at purchase) at 6, 4 and 5 per cent, one with
-- an unpaid dividend and one with an impairment; the third ticker is classified by itself in another
-- node than its instrument. The classification NOTA9 gives the lines; the Central Bank bond without
-- a motive has no descriptor rate, so the error list has a row. Note 8.1 leaves these rows out.
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_70_09', 'S', 'S', 'S', 'S');

INSERT INTO YQ_SYS_CLASIFICA (Codigo_Objeto, Descripcion_Objeto) VALUES ('NOTA9', 'Nota 9 Activos a costo amortizado');
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('NOTA9', 1, 0, 'Activos financieros a costo amortizado', 1, 1);
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('NOTA9', 2, 1, '100-Renta fija', 1, 2);
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('NOTA9', 3, 1, '200-Otros activos financieros', 2, 2);
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('NOTA9', 18, 1, '900-Total activos financieros', 3, 2);
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('NOTA9', 4, 2, '110-Instrumentos bancarios', 1, 3);
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('NOTA9', 7, 2, '120-Instrumentos del Estado', 2, 3);
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('NOTA9', 5, 4, '111-Depósitos a plazo', 1, 4);
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('NOTA9', 6, 4, '112-Bonos bancarios', 2, 4);
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('NOTA9', 8, 7, '121-Banco Central', 1, 4);
INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('CORDILLERA', 'INSTRUM', 'DPF', 'NOTA9', 5);
INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('CORDILLERA', 'INSTRUM', 'BB', 'NOTA9', 6);
INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('CORDILLERA', 'INSTRUM', 'BCU', 'NOTA9', 8);
INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('CORDILLERA', 'NEMOTECNIC', 'FNBES-NEMO9', 'NOTA9', 3);

INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd, Emisor, Instrumento, Serie, Nemotecnico, Moneda_Instrum, Fecha_Vcto, Valor_Nominal, Tasa_Compra, Valor_Pte_MC_Cpa, Valor_Pte_MC_Mdo, Comprometido, Motivo_Inv, Tipo_Tasa_Precio_Mdo)
VALUES ('2024-12-31', 'CORDILLERA', 'VIDA01', 'CRF', '9111', 1, 'BESTADO', 'DPF', 'FNBES-300625', 'FNBES-300625', 'CLP', '2025-06-30', 300000000, 6, 300000000, 301000000, 'N', 'VENCIM', 'NIVEL1');
INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd, Emisor, Instrumento, Serie, Nemotecnico, Moneda_Instrum, Fecha_Vcto, Valor_Nominal, Tasa_Compra, Valor_Pte_MC_Cpa, Valor_Pte_MC_Mdo, Comprometido, Motivo_Inv, Tipo_Tasa_Precio_Mdo)
VALUES ('2024-12-31', 'CORDILLERA', 'PATRIM01', 'CRF', '9112', 1, 'BESTADO', 'DPF', 'FNBES-300625', 'FNBES-300625', 'CLP', '2025-06-30', 100000000, 4, 100000000, 99500000, 'N', 'VENCIM', 'NIVEL1');
INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd, Emisor, Instrumento, Serie, Nemotecnico, Moneda_Instrum, Fecha_Vcto, Valor_Nominal, Tasa_Compra, Valor_Pte_MC_Cpa, Valor_Pte_MC_Mdo, Comprometido, Motivo_Inv, Tipo_Tasa_Precio_Mdo)
VALUES ('2024-12-31', 'CORDILLERA', 'VIDA01', 'CRF', '9113', 1, 'BESTADO', 'DPF', 'FNBES-NEMO9', 'FNBES-NEMO9', 'CLP', '2025-09-30', 50000000, 5, 50000000, 50200000, 'N', 'VENCIM', 'NIVEL1');
INSERT INTO YQ_RES_PROVISION (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd, DIVIDENDO_IMPAGO_MC)
VALUES ('2024-12-31', 'CORDILLERA', 'VIDA01', 'CRF', '9111', 1, 500000);
INSERT INTO YQ_RES_PROV_IMPAIRMENT (Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde, Fecha_Hasta, Codigo_Proceso, Moneda, Valor)
VALUES ('CORDILLERA', 'CRF', '9112', 1, '2024-12-31', '2024-12-31', 'DETERIORO', 'CLP', 2000000);

INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('AMORTIZADO', 'FECHACIERR', '31/12/2024');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('AMORTIZADO', 'CLASIFICA', 'NOTA9');

-- Note 13.5 and the impairment evolution: their rights and the inputs the windows restore; the
-- impairment evolution places its items with NOTA9.
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_70_14', 'S', 'S', 'S', 'S');
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_70_93', 'S', 'S', 'S', 'S');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('CARTERAINV', 'FECHACIERR', '31/12/2024');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('DETERIORO', 'FECHACIERR', '31/12/2024');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('DETERIORO', 'CLASIFICA', 'NOTA9');
