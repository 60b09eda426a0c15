-- What the mortgage loan (8505) and the leasing contract (8506) of the B1 closing of 28 June 2024
-- need: their tickers' definitions (one instalment table each), the loan's annex data and
-- appraisal, the regulator's codes of the loan and the lease's spread.

-- Both are valued without a descriptor, at the purchase rate, from their tickers' definitions.
INSERT INTO YQ_FIN_NEM_RVARI (Codigo_Nemotecnico, Fecha_Desde, Fecha_Hasta, Codigo_Identidad, Codigo_Instrumento, Serie, Pais, Moneda, Tasa_Base, Formula)
VALUES ('MH-8505', '2024-04-30', NULL, 'BESTADO', 'MH', '8505', 'CL', 'UF', 'TIR', 'PTEFIJA');
INSERT INTO YQ_FIN_NEM_RVARI (Codigo_Nemotecnico, Fecha_Desde, Fecha_Hasta, Codigo_Identidad, Codigo_Instrumento, Serie, Pais, Moneda, Tasa_Base, Formula)
VALUES ('LE-8506', '2024-05-31', NULL, 'CMPC', 'LE', '8506', 'CL', 'UF', 'TIR', 'PTEFIJA');
INSERT INTO YQ_FIN_NEM_RFIJA (Codigo_Nemotecnico, Fecha_Vig, Codigo_Identidad, Codigo_Instrumento, Serie, Fecha_Emision, Fecha_Vencimiento, Emision_Implicita, Cupones_Cortados)
VALUES ('MH-8505', '2024-04-30', 'BESTADO', 'MH', '8505', '2024-04-30', '2044-04-30', 'N', 0);
INSERT INTO YQ_FIN_NEM_RFIJA (Codigo_Nemotecnico, Fecha_Vig, Codigo_Identidad, Codigo_Instrumento, Serie, Fecha_Emision, Fecha_Vencimiento, Emision_Implicita, Cupones_Cortados)
VALUES ('LE-8506', '2024-05-31', 'CMPC', 'LE', '8506', '2024-05-31', '2034-05-31', 'N', 0);
-- One instalment on a base of 100, due at maturity.
INSERT INTO YQ_FIN_NEM_FECHAS (Codigo_Nemotecnico, Fecha_Vig, Nro_Cupon, Fecha_Vencimiento) VALUES ('MH-8505', '2024-04-30', 1, '2044-04-30');
INSERT INTO YQ_FIN_NEM_FECHAS (Codigo_Nemotecnico, Fecha_Vig, Nro_Cupon, Fecha_Vencimiento) VALUES ('LE-8506', '2024-05-31', 1, '2034-05-31');
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon)
VALUES ('BESTADO', 'MH', '8505', '2024-04-30', 1, 156.0, 100, 0);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon)
VALUES ('CMPC', 'LE', '8506', '2024-05-31', 1, 70.8, 100, 0);

-- The loan: a home purchase by 12.345.678-9, deed of 30 April 2024, the bank's 15th of the year,
-- endorsable, appraised at UF 3,400 in April.
INSERT INTO YQ_TRA_OMD_DAT_BRAIZ (Empresa, Transaccion, Folio_Interno, Item_Omd, Nombre_Deudor, Credencial, Tipo_Credito, Tipo_Deudor, Finalidad, Fecha_Escritura, Correlativo_Anual, Codigo_Externo, Endoso, Grupo_Empresarial, Administradora)
VALUES ('CORDILLERA', 'CRF', '8505', 1, 'JUAN PEREZ SOTO', '12345678-9', 'VIV', 'A', 'C', '2024-04-30', 15, '8505', 'S', 'SIN CLASIF', 'BESTADO');
INSERT INTO YQ_TRA_OMD_TAS_BRAIZ (Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde, Fecha_Hasta, Tasacion_1, Moneda_Tas)
VALUES ('CORDILLERA', 'CRF', '8505', 1, '2024-04-15', NULL, 3400, 'UF');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SVS-1835', 'FIN1', 'VIV', '2000-01-01', NULL, '1');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SVS-1835', 'RELDEUDOR', 'A', '2000-01-01', NULL, 'NR');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SVS-1835', 'IDENTIDAD', 'BESTADO', '2000-01-01', NULL, 'BEST');

-- The lease's spread. Its property is not in the real-estate register: without an appraisal there
-- its debt-to-guarantee ratio cannot be computed and the run reports why it is left out.
INSERT INTO YQ_SUP_1658_SPREAD (Empresa, Transaccion, Folio_Interno, Item_Omd, Spread) VALUES ('CORDILLERA', 'CRF', '8506', 1, 1.25);

-- Neither the loan nor the lease is held in custody: both are listed as exceptions of the closing.
INSERT INTO YQ_SUP_EXCP_CUSTODIA (Empresa, Fecha_Cierre, Transaccion, Folio_Interno, Item_Omd, Nemotecnico) VALUES ('CORDILLERA', '2024-06-28', 'CRF', '8505', 1, 'MH-8505');
INSERT INTO YQ_SUP_EXCP_CUSTODIA (Empresa, Fecha_Cierre, Transaccion, Folio_Interno, Item_Omd, Nemotecnico) VALUES ('CORDILLERA', '2024-06-28', 'CRF', '8506', 1, 'LE-8506');
