-- Fixed-income purchases (CRF) of both companies. Folio 1001 bought 10,000 UF of BCU0300130 for
-- the life reserves; on 27 June 2024 4,000 of them were re-allocated to the free equity portfolio
-- (new item 2, traced). Folio 1003 matured in January 2024; folio 1004 was annulled.
INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Cartera, Contraparte, Moneda_Operacion, Folio_Preimpreso, Fecha_De_Pago, Fecha_Vcto_Pacto, Tipo_De_Pago)
VALUES ('CORDILLERA', 'CRF', '1001', '2024-03-15', 'VIDA01', 'BESTADO', 'CLP', 'P-1001', '2024-03-15', NULL, 'PH');
INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Cartera, Contraparte, Moneda_Operacion, Folio_Preimpreso, Fecha_De_Pago, Fecha_Vcto_Pacto, Tipo_De_Pago)
VALUES ('CORDILLERA', 'CRF', '1002', '2024-05-10', 'CUI01', 'BESTADO', 'CLP', 'P-1002', '2024-05-10', NULL, 'PH');
INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Cartera, Contraparte, Moneda_Operacion, Folio_Preimpreso, Fecha_De_Pago, Fecha_Vcto_Pacto, Tipo_De_Pago)
VALUES ('CORDILLERA', 'CRF', '1003', '2023-07-14', 'VIDA01', 'BESTADO', 'CLP', 'P-1003', '2023-07-14', NULL, 'PH');
INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Cartera, Contraparte, Moneda_Operacion, Folio_Preimpreso, Fecha_De_Pago, Fecha_Vcto_Pacto, Tipo_De_Pago)
VALUES ('CORDILLERA', 'CRF', '1004', '2024-06-03', 'VIDA01', 'BESTADO', 'CLP', 'P-1004', '2024-06-03', NULL, 'PH');
INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Cartera, Contraparte, Moneda_Operacion, Folio_Preimpreso, Fecha_De_Pago, Fecha_Vcto_Pacto, Tipo_De_Pago)
VALUES ('CORDGEN', 'CRF', '2001', '2024-04-02', 'GENERAL01', 'BESTADO', 'CLP', 'P-2001', '2024-04-02', NULL, 'PH');

INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico, Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Fecha_Emision, Fecha_Vencimiento, Valor_Nominal, Tasa_Mercado, Tasa_Emision, Tipo_Nominales, Valor_Invertido_MC, Valor_Invertido_UM, Custodia_Dest)
VALUES ('CORDILLERA', 'CRF', '1001', 1, 'VIDA01', 'BCU0300130', 'S', 'BCENTRAL', 'BCU', 'BCU0300130', 'UF', '2020-01-01', '2030-01-01', 10000, 2.35, 3.00, 'F', 372500000, 9950, 'DCV');
INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico, Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Fecha_Emision, Fecha_Vencimiento, Valor_Nominal, Tasa_Mercado, Tasa_Emision, Tipo_Nominales, Valor_Invertido_MC, Valor_Invertido_UM, Custodia_Dest)
VALUES ('CORDILLERA', 'CRF', '1001', 2, 'PATRIM01', 'BCU0300130', 'S', 'BCENTRAL', 'BCU', 'BCU0300130', 'UF', '2020-01-01', '2030-01-01', 4000, 2.35, 3.00, 'F', 149000000, 3980, 'DCV');
INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico, Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Fecha_Emision, Fecha_Vencimiento, Valor_Nominal, Tasa_Mercado, Tasa_Emision, Tipo_Nominales, Valor_Invertido_MC, Valor_Invertido_UM, Custodia_Dest)
VALUES ('CORDILLERA', 'CRF', '1002', 1, 'CUI01', 'FNBES-160125', 'U', 'BESTADO', 'DPF', 'FNBES-160125', 'CLP', '2024-05-10', '2025-01-16', 150000000, 5.64, 5.64, 'F', 150000000, 150000000, 'DCV');
INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico, Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Fecha_Emision, Fecha_Vencimiento, Valor_Nominal, Tasa_Mercado, Tasa_Emision, Tipo_Nominales, Valor_Invertido_MC, Valor_Invertido_UM, Custodia_Dest)
VALUES ('CORDILLERA', 'CRF', '1003', 1, 'VIDA01', 'FNBES-150124', 'U', 'BESTADO', 'DPF', 'FNBES-150124', 'CLP', '2023-07-14', '2024-01-15', 80000000, 8.10, 8.10, 'F', 80000000, 80000000, 'DCV');
INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico, Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Fecha_Emision, Fecha_Vencimiento, Valor_Nominal, Tasa_Mercado, Tasa_Emision, Tipo_Nominales, Valor_Invertido_MC, Valor_Invertido_UM, Custodia_Dest)
VALUES ('CORDILLERA', 'CRF', '1004', 1, 'VIDA01', 'BCU0300130', 'S', 'BCENTRAL', 'BCU', 'BCU0300130', 'UF', '2020-01-01', '2030-01-01', 2000, 2.40, 3.00, 'F', 74300000, 1985, 'DCV');
INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico, Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Fecha_Emision, Fecha_Vencimiento, Valor_Nominal, Tasa_Mercado, Tasa_Emision, Tipo_Nominales, Valor_Invertido_MC, Valor_Invertido_UM, Custodia_Dest)
VALUES ('CORDGEN', 'CRF', '2001', 1, 'GENERAL01', 'BCU0300130', 'S', 'BCENTRAL', 'BCU', 'BCU0300130', 'UF', '2020-01-01', '2030-01-01', 5000, 2.30, 3.00, 'F', 186600000, 4985, 'DCV');

INSERT INTO YQ_TRA_OMD_TRAZA (Empresa_Omd, Transaccion_Omd, Folio_Interno_Omd, Item_Omd, Item_Movimiento, Fecha_Movimiento, Empresa)
VALUES ('CORDILLERA', 'CRF', '1001', 2, 1, '2024-06-27', 'CORDILLERA');

INSERT INTO YQ_CTR_ANULACION (Empresa, Transaccion, Folio) VALUES ('CORDILLERA', 'CRF', '1004');

-- Extra data of the bond: not hedged, Chilean risk.
INSERT INTO YQ_TRA_OMD_DATADI_UNI (Empresa, Transaccion, Folio_Interno, Item_Omd, Tipo_Dato, Fecha_Desde, Fecha_Hasta, Valor)
VALUES ('CORDILLERA', 'CRF', '1001', 1, 'TIPOCOB', '2024-03-15', NULL, 'N');
INSERT INTO YQ_TRA_OMD_DATADI_UNI (Empresa, Transaccion, Folio_Interno, Item_Omd, Tipo_Dato, Fecha_Desde, Fecha_Hasta, Valor)
VALUES ('CORDILLERA', 'CRF', '1001', 1, 'PAIS', '2024-03-15', NULL, 'CL');

-- The limits process LIM-INV applies its portfolio limits to the life and the free equity portfolios.
INSERT INTO YQ_SUP_251_LIM_CARTERA (Proceso, Codigo_Limite, Fecha_Desde, Cartera) VALUES ('LIM-INV', 'LIM01', '2024-01-01', 'VIDA01');
INSERT INTO YQ_SUP_251_LIM_CARTERA (Proceso, Codigo_Limite, Fecha_Desde, Cartera) VALUES ('LIM-INV', 'LIM02', '2024-01-01', 'VIDA01');
INSERT INTO YQ_SUP_251_LIM_CARTERA (Proceso, Codigo_Limite, Fecha_Desde, Cartera) VALUES ('LIM-INV', 'LIM02', '2024-01-01', 'PATRIM01');
