-- What the sample lines of two load templates name, so that each template loads on the demo as it
-- is written (the property register's once its title line is removed, as the line says).

-- The endorsement template's sample: loans 2409 and 1967 (item 1) of the company VESPRA, both
-- endorsed until a load says otherwise. Only their general data is kept: no purchase, holding or
-- closing of the demo company sees them.
INSERT INTO YQ_TRA_OMD_DAT_BRAIZ (Empresa, Transaccion, Folio_Interno, Item_Omd, Nombre_Deudor, Credencial, Tipo_Credito, Tipo_Deudor, Finalidad, Fecha_Escritura, Correlativo_Anual, Endoso)
VALUES ('VESPRA', 'C', '2409', 1, 'ANA ROJAS MUNOZ', '9876543-3', 'VIV', 'A', 'C', '2019-04-12', 51, 'S');
INSERT INTO YQ_TRA_OMD_DAT_BRAIZ (Empresa, Transaccion, Folio_Interno, Item_Omd, Nombre_Deudor, Credencial, Tipo_Credito, Tipo_Deudor, Finalidad, Fecha_Escritura, Correlativo_Anual, Endoso)
VALUES ('VESPRA', 'C', '1967', 1, 'PEDRO SOTO DIAZ', '12345678-5', 'VIV', 'A', 'C', '2018-09-03', 37, 'S');

-- The property register template's samples: use "L", management type "B", the
-- instrument "CLEAS" (a leasing contract) and the leasing contract 12345 bought under "C". The
-- contract was bought after every demo closing, into the template's portfolio VIDA, which holds
-- nothing else, so that no closing's figures change.
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('USOBZ', 'L', 'Leasing');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIP-GESTB4', 'B', 'Gestión de la plantilla de carga');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SUPER', 'INSTRUM', 'CLEAS', '2000-01-01', NULL, 'CLEAS');
INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Cartera, Contraparte, Moneda_Operacion, Folio_Preimpreso, Fecha_De_Pago, Fecha_Vcto_Pacto, Tipo_De_Pago)
VALUES ('CORDILLERA', 'C', '12345', '2027-03-01', 'VIDA', 'BESTADO', 'CLP', 'P-12345', '2027-03-01', NULL, 'PH');
INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico, Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Fecha_Emision, Fecha_Vencimiento, Valor_Nominal, Tasa_Mercado, Tasa_Emision, Tipo_Nominales, Valor_Invertido_MC, Valor_Invertido_UM, Custodia_Dest)
VALUES ('CORDILLERA', 'C', '12345', 1, 'VIDA', 'CLEAS-12345', 'N', 'BESTADO', 'CLEAS', '12345', 'CLP', '2016-01-01', '2036-01-01', 1, 0, 0, 'F', 0, 0, 'DCV');
