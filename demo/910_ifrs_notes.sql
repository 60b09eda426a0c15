-- IFRS notes. Note 8.1 (menu "Revelaciones IFRS") over the year-end closing of 31 December 2024:
-- the valuation results of that closing, the trading motive valued at market from that date on,
-- the classification IFRS81 whose tree gives the note's lines, the price levels and the inputs the
-- window restores. The bank bonds book their effect in results (classification IFRS81RES); the
-- mortgage bond is in no node and the BSANTANDER share has no price level, so the error list has
-- rows; the position without a motive is held at amortised cost and stays out of the note.
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_70_08', 'S', 'S', 'S', 'S');

INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('NIVELPREC', 'NIVEL1', 'Precio cotizado en mercado activo');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('NIVELPREC', 'NIVEL2', 'Precio de instrumentos similares');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('NIVELPREC', 'NIVEL3', 'Modelo de valorización');

INSERT INTO YQ_SYS_CLASIFICA (Codigo_Objeto, Descripcion_Objeto) VALUES ('IFRS81', 'Nota 8.1 Activos a valor razonable');
INSERT INTO YQ_SYS_CLASIFICA (Codigo_Objeto, Descripcion_Objeto) VALUES ('IFRS81RES', 'Efectos en resultados (Nota 8.1)');
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('IFRS81', 1, 0, 'Activos financieros a valor razonable', 1, 1);
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('IFRS81', 2, 1, '100-Renta fija', 1, 2);
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('IFRS81', 3, 2, '110-Instrumentos del Estado', 1, 3);
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('IFRS81', 4, 2, '120-Instrumentos bancarios', 2, 3);
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('IFRS81', 5, 3, '111-Banco Central', 1, 4);
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('IFRS81', 6, 3, '112-Tesorería General', 2, 4);
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('IFRS81', 7, 4, '121-Bonos bancarios', 1, 4);
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('IFRS81', 8, 4, '122-Depósitos a plazo', 2, 4);
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('IFRS81', 9, 1, '200-Renta variable', 2, 2);
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('IFRS81', 10, 9, '210-Acciones', 1, 3);
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('IFRS81', 11, 9, '220-Fondos de inversión', 2, 3);
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('IFRS81RES', 1, 0, 'Efecto en resultados', 1, 1);
INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('CORDILLERA', 'INSTRUM', 'BCU', 'IFRS81', 5);
INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('CORDILLERA', 'INSTRUM', 'BB', 'IFRS81', 7);
INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('CORDILLERA', 'INSTRUM', 'DPF', 'IFRS81', 8);
INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('CORDILLERA', 'INSTRUM', 'ACC', 'IFRS81', 10);
INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('CORDILLERA', 'INSTRUM', 'CFI', 'IFRS81', 11);
INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('CORDILLERA', 'INSTRUM', 'BB', 'IFRS81RES', 1);

INSERT INTO YQ_SUP_VALUAC (Proceso, Empresa, Cartera, Pais, Emisor, Instrumento, Serie, Motivo, Valorizacion, Fecha_Desde, Fecha_Hasta)
VALUES ('SVS', 'CORDILLERA', '', '', '', '', '', 'NEGOC', 'MERCADO', '2024-12-31', NULL);

INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd, Emisor, Instrumento, Serie, Nemotecnico, Moneda_Instrum, Fecha_Vcto, Valor_Nominal, Valor_Pte_MC_Cpa, Valor_Pte_MC_Mdo, Comprometido, Motivo_Inv, Tipo_Tasa_Precio_Mdo)
VALUES ('2024-12-31', 'CORDILLERA', 'VIDA01', 'CRF', '1001', 1, 'BCENTRAL', 'BCU', 'BCU0300130', 'BCU0300130', 'UF', '2030-01-01', 6000, 232000000, 235500000, 'N', 'NEGOC', 'NIVEL1');
INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd, Emisor, Instrumento, Serie, Nemotecnico, Moneda_Instrum, Fecha_Vcto, Valor_Nominal, Valor_Pte_MC_Cpa, Valor_Pte_MC_Mdo, Comprometido, Motivo_Inv, Tipo_Tasa_Precio_Mdo)
VALUES ('2024-12-31', 'CORDILLERA', 'PATRIM01', 'CRF', '1001', 2, 'BCENTRAL', 'BCU', 'BCU0300130', 'BCU0300130', 'UF', '2030-01-01', 4000, 154800000, 156300000, 'N', 'NEGOC', 'NIVEL1');
INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd, Emisor, Instrumento, Serie, Nemotecnico, Moneda_Instrum, Fecha_Vcto, Valor_Nominal, Valor_Pte_MC_Cpa, Valor_Pte_MC_Mdo, Comprometido, Motivo_Inv, Tipo_Tasa_Precio_Mdo)
VALUES ('2024-12-31', 'CORDILLERA', 'VIDA01', 'CRF', '8501', 1, 'BESTADO', 'BB', 'D', 'BEST-D', 'CLP', '2031-09-01', 200000000, 193500000, 191200000, 'N', 'NEGOC', 'NIVEL2');
INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd, Emisor, Instrumento, Serie, Nemotecnico, Moneda_Instrum, Fecha_Vcto, Valor_Nominal, Valor_Pte_MC_Cpa, Valor_Pte_MC_Mdo, Comprometido, Motivo_Inv, Tipo_Tasa_Precio_Mdo)
VALUES ('2024-12-31', 'CORDILLERA', 'CUI01', 'CRF', '1002', 1, 'BESTADO', 'DPF', 'FNBES-160125', 'FNBES-160125', 'CLP', '2025-01-16', 150000000, 152500000, 152600000, 'N', 'NEGOC', 'NIVEL1');
INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd, Emisor, Instrumento, Serie, Nemotecnico, Moneda_Instrum, Fecha_Vcto, Valor_Nominal, Valor_Pte_MC_Cpa, Valor_Pte_MC_Mdo, Comprometido, Motivo_Inv, Tipo_Tasa_Precio_Mdo)
VALUES ('2024-12-31', 'CORDILLERA', 'VIDA01', 'CRF', '9101', 1, 'BESTADO', 'LH', 'A', 'LHBES-A', 'UF', '2035-03-01', 1500, 50000000, 51000000, 'N', 'NEGOC', 'NIVEL2');
INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd, Emisor, Instrumento, Serie, Nemotecnico, Moneda_Instrum, Fecha_Vcto, Valor_Nominal, Valor_Pte_MC_Cpa, Valor_Pte_MC_Mdo, Comprometido, Motivo_Inv, Tipo_Tasa_Precio_Mdo)
VALUES ('2024-12-31', 'CORDILLERA', 'VIDA01', 'CRF', '9102', 1, 'BCENTRAL', 'BCU', 'BCU0500135', 'BCU0500135', 'UF', '2035-01-01', 2000, 80000000, 81000000, 'N', NULL, 'NIVEL1');

INSERT INTO YQ_RES_VALORIZA_RV (Empresa, Cartera, Fecha_Cierre, Transaccion, Nemotecnico, Instrumento, Serie, Comprometido, Cantidad, Total_Final, COSTO_CORREGIDO, Folio_Interno, Item_Omd)
VALUES ('CORDILLERA', 'VIDA01', '2024-12-31', 'ARV', 'SQM-B', 'ACC', 'B', 'T', 1000, 41200000, 38000000, '7001', 1);
INSERT INTO YQ_RES_VALORIZA_RV (Empresa, Cartera, Fecha_Cierre, Transaccion, Nemotecnico, Instrumento, Serie, Comprometido, Cantidad, Total_Final, COSTO_CORREGIDO, Folio_Interno, Item_Omd)
VALUES ('CORDILLERA', 'VIDA01', '2024-12-31', 'ARV', 'FALAB', 'ACC', 'UNICA', 'T', 20000, 52800000, 55000000, '7002', 1);
INSERT INTO YQ_RES_VALORIZA_RV (Empresa, Cartera, Fecha_Cierre, Transaccion, Nemotecnico, Instrumento, Serie, Comprometido, Cantidad, Total_Final, COSTO_CORREGIDO, Folio_Interno, Item_Omd)
VALUES ('CORDILLERA', 'VIDA01', '2024-12-31', 'ARV', 'CFIRENTA', 'CFI', 'A', 'T', 50000, 530000000, 505000000, '7003', 1);
INSERT INTO YQ_RES_VALORIZA_RV (Empresa, Cartera, Fecha_Cierre, Transaccion, Nemotecnico, Instrumento, Serie, Comprometido, Cantidad, Total_Final, COSTO_CORREGIDO, Folio_Interno, Item_Omd)
VALUES ('CORDILLERA', 'PATRIM01', '2024-12-31', 'ARV', 'BSANTANDER', 'ACC', 'UNICA', 'T', 400000, 20000000, 19000000, '7004', 1);
INSERT INTO YQ_FIN_PRECIOS (Nemotecnico, Tipo_Precio, Fecha_Precio, Tipo, Precio, Moneda) VALUES ('SQM-B', 'SUPER', '2024-12-31', 'NIVEL1', 41200, 'CLP');
INSERT INTO YQ_FIN_PRECIOS (Nemotecnico, Tipo_Precio, Fecha_Precio, Tipo, Precio, Moneda) VALUES ('FALAB', 'SUPER', '2024-12-31', 'NIVEL1', 2640, 'CLP');
INSERT INTO YQ_FIN_PRECIOS (Nemotecnico, Tipo_Precio, Fecha_Precio, Tipo, Precio, Moneda) VALUES ('CFIRENTA', 'SUPER', '2024-12-31', 'NIVEL3', 10600, 'CLP');

INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('RAZONABLE', 'FECHACIERR', '31/12/2024');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('RAZONABLE', 'CLASIFICA', 'IFRS81');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('RAZONABLE', 'NIVEL1', 'NIVEL1');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('RAZONABLE', 'NIVEL2', 'NIVEL2');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('RAZONABLE', 'NIVEL3', 'NIVEL3');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('RAZONABLE', 'EXCEPCION', 'IFRS81RES');
