-- Argentina: the company's Argentine branch portfolio ARGVIDA01 (pesos) with its GAAP closing of
-- 31 January 2025 (portfolio currency), so that the SSN stock window computes a stock and writes
-- its files from the menu: government bonds at technical value, a corporate bond valued at market,
-- shares, fund units, a fixed-term deposit and a deferred-payment cheque (both left out of the
-- stock), a purchase of January paid in February and a sale of January settled in February.
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_61_01', 'S', 'S', 'S', 'S');

INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Descripcion_Moneda, Tipo_Moneda, nacion_moneda, Unidad_Conversion, TIPO_UNI_VARIACION, UNIDAD_MEDIDA_MON)
VALUES ('ARS', 'Peso Argentino', 'M', 'AR', 'ARS', 'TIEMPO', 'DIA');
INSERT INTO YQ_FIN_CARTERAS (Cod_Empresa, Cod_Cartera, Descripcion, TIPO_CARTERA, GRUPO_CONSOL, cod_ent_cli, Moneda_Cartera, prorrateo_valores)
VALUES ('CORDILLERA', 'ARGVIDA01', 'Sucursal Argentina - Reservas Vida', 'CARTERA', 1, 'CORDILLERA', 'ARS', 'N');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('PROCVAL', 'GAAPAR', 'GAAP Argentina valor de mercado');
-- The corporate bonds of the GAAP process are valued at market; the rest have no method.
INSERT INTO YQ_FIN_MET_VALUAC (Proceso, Transaccion, Cartera, Pais, Serie, Instrumento, Emisor, Motivo, Moneda_Instrum, Fecha_Desde, Fecha_Hasta, TIPO_VALUAC, FORMULA_PTE, BASE_PRECIO, MON_IND, ORIGEN, TASA_BASE_TABDESARR, CODIGO_FORMULA_TABDESARR)
VALUES ('GAAPAR', '', '', '', '', 'ONAR', '', '', '', '2024-01-01', NULL, 'MERCADO', '', 0, '', '', '', '');

-- The supervisor's codes.
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SSNCODCIA', 'IDENTIDAD', 'CORDILLERA', '2024-01-01', NULL, '0744');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SSN_TIPESP', 'INSTRUM', 'BONTAR', '2024-01-01', NULL, 'TP');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SSN_TIPESP', 'INSTRUM', 'ONAR', '2024-01-01', NULL, 'ON');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SSN_TIPESP', 'INSTRUM', 'ACCAR', '2024-01-01', NULL, 'AC');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SSN_TIPESP', 'INSTRUM', 'FCIAR', '2024-01-01', NULL, 'FC');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SSN_TIPESP', 'INSTRUM', 'PFAR', '2024-01-01', NULL, 'PF');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SSN_TIPESP', 'INSTRUM', 'CPDAR', '2024-01-01', NULL, 'PAG');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SSN_CODSSN', 'NEMOTECNIC', 'BONTE2026', '2024-01-01', NULL, '5921');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SSN_CODSSN', 'NEMOTECNIC', 'ONENER27', '2024-01-01', NULL, '55012');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SSN_CODSSN', 'NEMOTECNIC', 'ACCPAMP', '2024-01-01', NULL, '3011');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SSN_CODSSN', 'NEMOTECNIC', 'FCIRENTA', '2024-01-01', NULL, '1207');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SSN_AFECTA', 'CARTERA', 'ARGVIDA01', '2024-01-01', NULL, '1');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SSNMOTDISP', 'MOTIVO', 'INVAR', '2024-01-01', NULL, '1');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SSNMOTDISP', 'MOTIVO', 'GARANTIA', '2024-01-01', NULL, '0');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SSNMOTDISP', 'MOTIVO', 'BYMA', '2024-01-01', NULL, '1');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SSN_CUSTOD', 'IDENTIDAD', 'CAJAVALAR', '2024-01-01', NULL, '1');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SSNVALUAC', 'METVALUAC', 'MERCADO', '2024-01-01', NULL, 'V');

-- The closing of 31 January 2025: holdings per operation item (first table), fixed income per
-- item and equities per ticker (second table).
INSERT INTO YQ_GAAP_DPART1 (Empresa, Fecha_de_cierre, Fecha_cierre_anterior, Fecha_Inicio_anterior, Tipo_conversion, Moneda_conversion, Transaccion, Folio_Interno, Item_OMD, Cartera, Emisor, Instrumento, Serie, Nemotecnico, TIPO_INSTRUMENTO, MOTIVO, CUSTODIA_DESTINO, MONEDA_INSTRUM, MONEDA_OPERACION, Date_Acquired, FECHA_EMISION, FECHA_VENCIMIENTO, Valor_Nominal, Market_Value, BOOK_VALUE)
VALUES ('CORDILLERA', '2025-01-31', '2024-12-31', '2024-10-01', 'Moneda_Cartera', 'ARS', 'CRF', 'AR-1001', 1, 'ARGVIDA01', 'TESOROAR', 'BONTAR', 'TE26', 'BONTE2026', 'RF', 'INVAR', 'CAJAVALAR', 'ARS', 'ARS', '2024-11-15', '2021-10-17', '2026-10-17', 5000000, 4850000, 4850000);
INSERT INTO YQ_GAAP_DPART1 (Empresa, Fecha_de_cierre, Fecha_cierre_anterior, Fecha_Inicio_anterior, Tipo_conversion, Moneda_conversion, Transaccion, Folio_Interno, Item_OMD, Cartera, Emisor, Instrumento, Serie, Nemotecnico, TIPO_INSTRUMENTO, MOTIVO, CUSTODIA_DESTINO, MONEDA_INSTRUM, MONEDA_OPERACION, Date_Acquired, FECHA_EMISION, FECHA_VENCIMIENTO, Valor_Nominal, Market_Value, BOOK_VALUE)
VALUES ('CORDILLERA', '2025-01-31', '2024-12-31', '2024-10-01', 'Moneda_Cartera', 'ARS', 'CRF', 'AR-1005', 1, 'ARGVIDA01', 'TESOROAR', 'BONTAR', 'TE26', 'BONTE2026', 'RF', 'INVAR', 'CAJAVALAR', 'ARS', 'ARS', '2025-01-28', '2021-10-17', '2026-10-17', 1000000, 972000, 972000);
INSERT INTO YQ_GAAP_DPART1 (Empresa, Fecha_de_cierre, Fecha_cierre_anterior, Fecha_Inicio_anterior, Tipo_conversion, Moneda_conversion, Transaccion, Folio_Interno, Item_OMD, Cartera, Emisor, Instrumento, Serie, Nemotecnico, TIPO_INSTRUMENTO, MOTIVO, CUSTODIA_DESTINO, MONEDA_INSTRUM, MONEDA_OPERACION, Date_Acquired, FECHA_EMISION, FECHA_VENCIMIENTO, Valor_Nominal, Market_Value, BOOK_VALUE)
VALUES ('CORDILLERA', '2025-01-31', '2024-12-31', '2024-10-01', 'Moneda_Cartera', 'ARS', 'CRF', 'AR-1002', 1, 'ARGVIDA01', 'ENERGIAAR', 'ONAR', 'C27', 'ONENER27', 'RF', 'GARANTIA', 'CAJAVALAR', 'ARS', 'ARS', '2024-10-10', '2024-03-01', '2027-03-01', 1000000, 1020500.6, 1010000);
INSERT INTO YQ_GAAP_DPART1 (Empresa, Fecha_de_cierre, Fecha_cierre_anterior, Fecha_Inicio_anterior, Tipo_conversion, Moneda_conversion, Transaccion, Folio_Interno, Item_OMD, Cartera, Emisor, Instrumento, Serie, Nemotecnico, TIPO_INSTRUMENTO, MOTIVO, CUSTODIA_DESTINO, MONEDA_INSTRUM, MONEDA_OPERACION, Date_Acquired, FECHA_EMISION, FECHA_VENCIMIENTO, Valor_Nominal, Market_Value, BOOK_VALUE)
VALUES ('CORDILLERA', '2025-01-31', '2024-12-31', '2024-10-01', 'Moneda_Cartera', 'ARS', 'CRF', 'AR-1003', 1, 'ARGVIDA01', 'BANCONAR', 'PFAR', '', 'PFBNA0325', 'RF', 'INVAR', 'CAJAVALAR', 'ARS', 'ARS', '2025-01-06', '2025-01-06', '2025-03-07', 2000000, 2031000, 2031000);
INSERT INTO YQ_GAAP_DPART1 (Empresa, Fecha_de_cierre, Fecha_cierre_anterior, Fecha_Inicio_anterior, Tipo_conversion, Moneda_conversion, Transaccion, Folio_Interno, Item_OMD, Cartera, Emisor, Instrumento, Serie, Nemotecnico, TIPO_INSTRUMENTO, MOTIVO, CUSTODIA_DESTINO, MONEDA_INSTRUM, MONEDA_OPERACION, Date_Acquired, FECHA_EMISION, FECHA_VENCIMIENTO, Valor_Nominal, Market_Value, BOOK_VALUE)
VALUES ('CORDILLERA', '2025-01-31', '2024-12-31', '2024-10-01', 'Moneda_Cartera', 'ARS', 'CRF', 'AR-1004', 1, 'ARGVIDA01', 'SGRAVAL', 'CPDAR', '', 'CPD250415', 'RF', 'INVAR', 'CAJAVALAR', 'ARS', 'ARS', '2025-01-15', '2025-01-15', '2025-04-15', 800000, 776000, 776000);
INSERT INTO YQ_GAAP_DAPART1 (Empresa, Fecha_de_cierre, Fecha_cierre_anterior, Fecha_Inicio_anterior, Tipo_conversion, Moneda_conversion, Transaccion, Folio_Interno, Item_OMD, Cartera, Emisor, Instrumento, Serie, Nemotecnico, TIPO_INSTRUMENTO, MOTIVO, CUSTODIA_DESTINO, MONEDA_INSTRUM, MONEDA_OPERACION, Date_Acquired, Valor_Nominal, Market_Value, BOOK_VALUE)
VALUES ('CORDILLERA', '2025-01-31', '2024-12-31', '2024-10-01', 'Moneda_Cartera', 'ARS', 'CRV', 'AR-2001', 1, 'ARGVIDA01', 'ENERGIAAR', 'ACCAR', '', 'ACCPAMP', 'RV', 'INVAR', 'CAJAVALAR', 'ARS', 'ARS', '2024-08-20', 12500, 3125000, 3125000);
INSERT INTO YQ_GAAP_DAPART1 (Empresa, Fecha_de_cierre, Fecha_cierre_anterior, Fecha_Inicio_anterior, Tipo_conversion, Moneda_conversion, Transaccion, Folio_Interno, Item_OMD, Cartera, Emisor, Instrumento, Serie, Nemotecnico, TIPO_INSTRUMENTO, MOTIVO, CUSTODIA_DESTINO, MONEDA_INSTRUM, MONEDA_OPERACION, Date_Acquired, Valor_Nominal, Market_Value, BOOK_VALUE)
VALUES ('CORDILLERA', '2025-01-31', '2024-12-31', '2024-10-01', 'Moneda_Cartera', 'ARS', 'CRV', 'AR-2002', 1, 'ARGVIDA01', 'GESTORAAR', 'FCIAR', '', 'FCIRENTA', 'RV', 'INVAR', 'CAJAVALAR', 'ARS', 'ARS', '2024-09-02', 150000.123456, 1800001.48, 1800001.48);

-- The operations behind them: the bond bought in November (nominal 5,000,000 for 4,825,000), a
-- purchase of 28 January paid on 3 February, and a sale of 30 January of 500,000 nominal of the
-- November bond, settled on 4 February.
INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Cartera, Moneda_Operacion, Fecha_De_Pago, Codigo_Bolsa, Custodia_Destino)
VALUES ('CORDILLERA', 'CRF', 'AR-1001', '2024-11-15', 'ARGVIDA01', 'ARS', '2024-11-18', 'BYMA', 'CAJAVALAR');
INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico, Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Valor_Nominal, Valor_Invertido_UM, Valor_Invertido_MC)
VALUES ('CORDILLERA', 'CRF', 'AR-1001', 1, 'ARGVIDA01', 'BONTE2026', 'F', 'TESOROAR', 'BONTAR', 'TE26', 'ARS', 5000000, 4825000, 4825000);
INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Cartera, Moneda_Operacion, Fecha_De_Pago, Codigo_Bolsa, Custodia_Destino)
VALUES ('CORDILLERA', 'CRF', 'AR-1005', '2025-01-28', 'ARGVIDA01', 'ARS', '2025-02-03', 'BYMA', 'CAJAVALAR');
INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico, Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Valor_Nominal, Valor_Invertido_UM, Valor_Invertido_MC)
VALUES ('CORDILLERA', 'CRF', 'AR-1005', 1, 'ARGVIDA01', 'BONTE2026', 'F', 'TESOROAR', 'BONTAR', 'TE26', 'ARS', 1000000, 971000, 971000);
INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Cartera, Moneda_Operacion, Fecha_De_Pago, Codigo_Bolsa, Custodia_Destino)
VALUES ('CORDILLERA', 'VRF', 'AR-3001', '2025-01-30', 'ARGVIDA01', 'ARS', '2025-02-04', 'BYMA', 'CAJAVALAR');
INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico, Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Valor_Nominal, Valor_Invertido_UM, Valor_Invertido_MC, Empresa_Rel, Transaccion_Rel, Folio_Interno_Rel, Item_Omd_Rel)
VALUES ('CORDILLERA', 'VRF', 'AR-3001', 1, 'ARGVIDA01', 'BONTE2026', 'F', 'TESOROAR', 'BONTAR', 'TE26', 'ARS', 500000, 486000, 486000, 'CORDILLERA', 'CRF', 'AR-1001', 1);
