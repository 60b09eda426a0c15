-- IFRS notes 8.2.6 (forwards), 8.2.8 (swaps) and 9.2 (repurchase commitments) over the closing of
-- 4 July 2024, a date of their own so that no other closing changes: the valuation of that day
-- holds the dollar forward bought from BancoEstado (valued at the day's spot), a peso against UF
-- swap with BancoEstado whose UF leg the supervisor values at market, and a repo of two items (a
-- Central Bank bond and a BancoEstado deposit). The rights of the three windows.
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_70_38', 'S', 'S', 'S', 'S');
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_70_39', 'S', 'S', 'S', 'S');
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_70_92', 'S', 'S', 'S', 'S');

INSERT INTO YQ_SYS_TRAN_IMPLIC (Codigo_Transaccion, Implicancia) VALUES ('FWDC', 'FORWARD');
INSERT INTO YQ_SYS_TRAN_IMPLIC (Codigo_Transaccion, Implicancia) VALUES ('SWCC', 'DERIVADO');
INSERT INTO YQ_SYS_TRAN_IMPLIC (Codigo_Transaccion, Implicancia) VALUES ('CPAC', 'PACTO');
INSERT INTO YQ_SYS_TRANSACCION (CODIGO_TRANSACCION, DESCRIPCION) VALUES ('SWCC', 'Swap de monedas');
INSERT INTO YQ_SYS_TRANSACCION (CODIGO_TRANSACCION, DESCRIPCION) VALUES ('CPAC', 'Compra con pacto de retroventa');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SVS-1835', 'TRANSAC', 'SWCC', '2000-01-01', NULL, 'CCS');

-- The forward of 951_b7_read.sql, bought at 940 and worth 10,160,000 less at the day's 929.84.
INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd, Emisor, Instrumento, Serie, Nemotecnico, Moneda_Instrum, Fecha_Operacion, Fecha_Vcto, Valor_Nominal, Tasa_Mercado_Mdo, Valor_Pte_MC_Mdo, Valor_Pte_MC_Cpa, Motivo_Inv, Clasif_Riesgo, Origen_Mdo, Tipo_Valuac_Mdo)
VALUES ('2024-07-04', 'CORDILLERA', 'VIDA01', 'FWDC', '9604', 1, 'BESTADO', 'FW-USD-CLP', '', 'FWDC-9604', 'USD', '2024-06-03', '2024-08-27', 1000000, 5.5, -10160000, -10160000, 'CBE', 'AAA', 'VALORIZA', 'FW TC');

-- The swap: 1,000 million pesos at a fixed 5.9% paid (item 1) against 27,000 UF at 2.1% received
-- (item 2). The supervisor's type of the UF leg is keyed by its instrument alone, as a key naming
-- the portfolio would change how every other position of the company finds its type.
INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Cartera, Contraparte, Moneda_Operacion, Fecha_De_Pago, Fecha_Vcto_Pacto, Moneda_Pacto, Valor_Invertido_UM, Valor_Invertido_MC, Codigo_Bolsa)
VALUES ('CORDILLERA', 'SWCC', '9702', '2024-07-01', 'VIDA01', 'BESTADO', 'CLP', '2024-07-01', '2027-07-01', 'CLP', 1000000000, 1000000000, 'OTC');
INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd, Emisor, Instrumento, Serie, Nemotecnico, Moneda_Instrum, Fecha_Operacion, Valor_Nominal, Tasa_Compra, Tasa_Emision, Valor_Pte_MC_Cpa, Valor_Pte_MC_Mdo, Motivo_Inv)
VALUES ('2024-07-04', 'CORDILLERA', 'VIDA01', 'SWCC', '9702', 1, 'BESTADO', 'SWCLP', '', 'SWCC-9702-1', 'CLP', '2024-07-01', 1000000000, 5.8, 5.9, 1008400000, 1009100000, 'CBE');
INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd, Emisor, Instrumento, Serie, Nemotecnico, Moneda_Instrum, Fecha_Operacion, Valor_Nominal, Tasa_Compra, Tasa_Emision, Valor_Pte_MC_Cpa, Valor_Pte_MC_Mdo, Motivo_Inv)
VALUES ('2024-07-04', 'CORDILLERA', 'VIDA01', 'SWCC', '9702', 2, 'BESTADO', 'SWUF', '', 'SWCC-9702-2', 'UF', '2024-07-01', 27000, 2.05, 2.1, 1018200000, 1020500000, 'CBE');
INSERT INTO YQ_SUP_VALUAC (Proceso, Empresa, Cartera, Pais, Emisor, Instrumento, Serie, Motivo, Valorizacion, Fecha_Desde, Fecha_Hasta)
VALUES ('SVS', 'CORDILLERA', '', '', '', 'SWUF', '', 'OTC', 'MERCADO', '2024-07-01', NULL);

-- The repo: 300 million pesos for 200 million of a Central Bank bond and 100 million of a deposit,
-- to be sold back on 31 July.
INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Cartera, Contraparte, Moneda_Operacion, Fecha_De_Pago, Fecha_Vcto_Pacto, Moneda_Pacto, Tasa_Pacto, Valor_Invertido_UM, Valor_Invertido_MC, Codigo_Bolsa)
VALUES ('CORDILLERA', 'CPAC', '9391', '2024-07-01', 'VIDA01', 'BESTADO', 'CLP', '2024-07-01', '2024-07-31', 'CLP', 0.5, 300000000, 300000000, 'OTC');
INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico, Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Valor_Nominal, Valor_Invertido_MC, Valor_Invertido_UM, Moneda_Pacto, Tasa_Pacto, Fecha_Vcto_Pacto, Valor_Pactado_MC, Valor_Pactado_UM)
VALUES ('CORDILLERA', 'CPAC', '9391', 1, 'VIDA01', 'BCU0300130', 'S', 'BCENTRAL', 'BCU', 'BCU0300130', 'UF', 5000, 200000000, 200000000, 'CLP', 0.5, '2024-07-31', 201000000, 201000000);
INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico, Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Valor_Nominal, Valor_Invertido_MC, Valor_Invertido_UM, Moneda_Pacto, Tasa_Pacto, Fecha_Vcto_Pacto, Valor_Pactado_MC, Valor_Pactado_UM)
VALUES ('CORDILLERA', 'CPAC', '9391', 2, 'VIDA01', 'FNEST-9391', 'S', 'BESTADO', 'DPF', 'FNEST-9391', 'CLP', 100500000, 100000000, 100000000, 'CLP', 0.5, '2024-07-31', 100500000, 100500000);
INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd, Emisor, Instrumento, Serie, Nemotecnico, Moneda_Instrum, Fecha_Operacion, Valor_Nominal, Valor_Pte_UM_Cpa, Valor_Pte_MC_Cpa, Valor_Pte_MC_Mdo)
VALUES ('2024-07-04', 'CORDILLERA', 'VIDA01', 'CPAC', '9391', 1, 'BCENTRAL', 'BCU', 'BCU0300130', 'BCU0300130', 'UF', '2024-07-01', 5000, 200100000, 200100000, 188000000);
INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd, Emisor, Instrumento, Serie, Nemotecnico, Moneda_Instrum, Fecha_Operacion, Valor_Nominal, Valor_Pte_UM_Cpa, Valor_Pte_MC_Cpa, Valor_Pte_MC_Mdo)
VALUES ('2024-07-04', 'CORDILLERA', 'VIDA01', 'CPAC', '9391', 2, 'BESTADO', 'DPF', 'FNEST-9391', 'FNEST-9391', 'CLP', '2024-07-01', 100500000, 100050000, 100050000, 100400000);
