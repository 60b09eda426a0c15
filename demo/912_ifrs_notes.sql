-- IFRS notes 13.1 and 35 over the year 2024: the reconciliation book of four positions. A UF bond
-- held to maturity (motive VENCIM, at cost) with a draw in June; a time deposit traded (motive
-- NEGOC, at market) partly sold in September; CMPC shares bought in March; and a deposit of
-- PATRIM01, the portfolio of the CUI classification CUI13. NOTA13RES sends the fair-value change of
-- shares to the result. Each position's opening plus its movements is its closing value.
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_70_13', 'S', 'S', 'S', 'S');
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_70_35', 'S', 'S', 'S', 'S');

INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('MOTIVCFIN', 'SORTEO', 'Sorteo de letras y bonos');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('MOTIVCFIN', 'PREPAGO', 'Prepago del emisor');
INSERT INTO YQ_SYS_CLASIFICA (Codigo_Objeto, Descripcion_Objeto) VALUES ('NOTA13RES', 'Cambio de valor razonable a resultado');
INSERT INTO YQ_SYS_CLASIFICA (Codigo_Objeto, Descripcion_Objeto) VALUES ('CUI13', 'Carteras de cuenta única de inversión');
INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('CORDILLERA', 'INSTRUM', 'ACC', 'NOTA13RES', 1);
INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('CORDILLERA', 'CARTERA', 'PATRIM01', 'CUI13', 1);

INSERT INTO YQ_TRA_OMD_MOTIVO (Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde, Fecha_Hasta, Cod_Motivo)
VALUES ('CORDILLERA', 'CRF', '9131', 1, '2023-01-01', NULL, 'VENCIM');
INSERT INTO YQ_TRA_OMD_MOTIVO (Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde, Fecha_Hasta, Cod_Motivo)
VALUES ('CORDILLERA', 'CRF', '9132', 1, '2023-01-01', NULL, 'NEGOC');
INSERT INTO YQ_TRA_OMD_MOTIVO_OMD (Empresa, Transaccion, Folio_Interno, Item_Omd, Cod_Motivo, Fecha_Desde, Fecha_Hasta)
VALUES ('CORDILLERA', 'CRF', '9131', 1, 'SORTEO', '2024-01-01', NULL);

-- Market values of the previous year end: the traded deposit and the shares.
INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd, Emisor, Instrumento, Serie, Nemotecnico, Moneda_Instrum, Fecha_Operacion, Valor_Pte_MC_Cpa, Valor_Pte_MC_Mdo, Motivo_Inv)
VALUES ('2023-12-31', 'CORDILLERA', 'VIDA01', 'CRF', '9132', 1, 'BESTADO', 'DPF', 'FNBES-9132', 'FNBES-9132', 'CLP', '2023-06-01', 990000, 1000000, 'NEGOC');
INSERT INTO YQ_RES_VALORIZA_RV (Empresa, Cartera, Fecha_Cierre, Transaccion, Nemotecnico, Instrumento, Serie, Total_Final, Moneda_Precio_Mdo)
VALUES ('CORDILLERA', 'VIDA01', '2023-12-31', 'CRV', 'CMPC', 'ACC', 'UNICA', 500000, 'CLP');

-- The book, only the months with figures.
INSERT INTO YQ_RES_CUADRATURA (Empresa, Tipo_Instrumento, Cartera, Fecha_Cierre, Transaccion, Folio_Interno, Item_Omd, Emisor, Instrumento, Serie, Nemotecnico, Moneda_Instrum, Fecha_Operacion, Valor_Pte_Mes_Ant, Compras, Vencimientos, Ventas, Intereses, Correccion_Monetaria, Valor_Pte_Mes, Resultado_Ventas, Provision_Acum_Actual, Valor_Pte_Mercado, Ajuste_Mercado) VALUES
('CORDILLERA', 'RF', 'VIDA01', '2024-01-31', 'CRF', '9131', 1, 'BCCH', 'BCU', 'BCU-9131', 'BCU-9131', 'UF', '2023-03-01', 2000000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
('CORDILLERA', 'RF', 'VIDA01', '2024-06-30', 'CRF', '9131', 1, 'BCCH', 'BCU', 'BCU-9131', 'BCU-9131', 'UF', '2023-03-01', 0, 0, 300000, 100000, 40000, 50000, 0, 0, 0, 0, 0),
('CORDILLERA', 'RF', 'VIDA01', '2024-12-31', 'CRF', '9131', 1, 'BCCH', 'BCU', 'BCU-9131', 'BCU-9131', 'UF', '2023-03-01', 0, 0, 0, 0, 40000, 40000, 1770000, 0, 0, 1770000, 0),
('CORDILLERA', 'RF', 'VIDA01', '2023-12-31', 'CRF', '9132', 1, 'BESTADO', 'DPF', 'FNBES-9132', 'FNBES-9132', 'CLP', '2023-06-01', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5000),
('CORDILLERA', 'RF', 'VIDA01', '2024-01-31', 'CRF', '9132', 1, 'BESTADO', 'DPF', 'FNBES-9132', 'FNBES-9132', 'CLP', '2023-06-01', 990000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
('CORDILLERA', 'RF', 'VIDA01', '2024-09-30', 'CRF', '9132', 1, 'BESTADO', 'DPF', 'FNBES-9132', 'FNBES-9132', 'CLP', '2023-06-01', 0, 0, 0, 200000, 30000, 0, 0, 10000, 0, 0, 0),
('CORDILLERA', 'RF', 'VIDA01', '2024-12-31', 'CRF', '9132', 1, 'BESTADO', 'DPF', 'FNBES-9132', 'FNBES-9132', 'CLP', '2023-06-01', 0, 0, 0, 0, 30000, 0, 810000, 0, 0, 885000, 20000),
('CORDILLERA', 'RV', 'VIDA01', '2024-03-31', 'CRV', '0', 0, 'CMPC', 'ACC', 'UNICA', 'CMPC', 'CLP', '2023-12-31', 0, 100000, 0, 0, 0, 0, 0, 0, 0, 0, 0),
('CORDILLERA', 'RV', 'VIDA01', '2024-06-30', 'CRV', '0', 0, 'CMPC', 'ACC', 'UNICA', 'CMPC', 'CLP', '2023-12-31', 0, 0, 0, 0, 0, 0, 0, 0, 30000, 0, 0),
('CORDILLERA', 'RV', 'VIDA01', '2024-12-31', 'CRV', '0', 0, 'CMPC', 'ACC', 'UNICA', 'CMPC', 'CLP', '2023-12-31', 0, 0, 0, 0, 0, 0, 0, 0, 20000, 650000, 0),
('CORDILLERA', 'RF', 'PATRIM01', '2024-01-31', 'CRF', '9134', 1, 'BESTADO', 'DPF', 'FNBES-9134', 'FNBES-9134', 'CLP', '2023-09-01', 300000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
('CORDILLERA', 'RF', 'PATRIM01', '2024-12-31', 'CRF', '9134', 1, 'BESTADO', 'DPF', 'FNBES-9134', 'FNBES-9134', 'CLP', '2023-09-01', 0, 0, 0, 0, 15000, 0, 315000, 0, 0, 315000, 0);

INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('NOTA13', 'FECHACIERR', '31/12/2024');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('NOTA13', 'MOTIVO1', 'SORTEO');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('NOTA13', 'MOTIVO2', 'PREPAGO');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('NOTA13', 'CLASIF', 'NOTA13RES');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('NOTA13', 'CUI', 'CUI13');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('NOTA35', 'FECHACIERR', '31/12/2024');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('NOTA35', 'CLASIFICA', 'CUI13');
