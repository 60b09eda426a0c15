-- Mexico (CNSF): the windows of the Mexican branch in the demo profile, with the rights their
-- buttons ask for, and the Mexican life insurer Pacífico Vida (company MEXVIDA, portfolio MXVIDA01,
-- pesos) with its GAAP closing of 31 March 2025, so that the RI and CI files are produced from the
-- menu: Treasury certificates (CETES), a bank promissory note and a fixed-rate M bond, all held at
-- the custodian INDEVAL. The M bond is also in the supervisor's series catalogue of March 2025, so
-- the CI file lists only the other two.
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_95_02', 'S', 'S', 'S', 'S');
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_95_03', 'S', 'S', 'S', 'S');
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_95_04', 'S', 'S', 'S', 'S');
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_95_05', 'S', 'S', 'S', 'S');
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_95_06', 'S', 'S', 'S', 'S');
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_CO_22_04', 'S', 'S', 'S', 'S');
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_CO_22_05', 'S', 'S', 'S', 'S');

-- The company: its credential gives the company type (S) and its CNSF key (0421).
INSERT INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Juridico_Natural, Razon_Social_Pat, Nombre_Fanta_Mat, Nombres, Credencial)
VALUES ('MEXVIDA', 'J', 'Seguros de Vida del Pacífico S.A. de C.V.', 'Pacífico Vida', NULL, 'S0421');
INSERT INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Juridico_Natural, Razon_Social_Pat, Nombre_Fanta_Mat, Nombres, Credencial)
VALUES ('INDEVAL', 'J', 'S.D. Indeval Institución para el Depósito de Valores S.A. de C.V.', 'Indeval', NULL, 'SDI940926');
INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Descripcion_Moneda, Tipo_Moneda, nacion_moneda, Unidad_Conversion, TIPO_UNI_VARIACION, UNIDAD_MEDIDA_MON)
VALUES ('MXN', 'Peso Mexicano', 'M', 'MX', 'MXN', 'TIEMPO', 'DIA');
INSERT INTO YQ_FIN_CARTERAS (Cod_Empresa, Cod_Cartera, Descripcion, TIPO_CARTERA, GRUPO_CONSOL, cod_ent_cli, Moneda_Cartera, prorrateo_valores)
VALUES ('MEXVIDA', 'MXVIDA01', 'Reservas Técnicas Vida México', 'CARTERA', 1, 'MEXVIDA', 'MXN', 'N');

-- Instruments valued without descriptor, and their tickers.
INSERT INTO YQ_FIN_INSTRUM (Cod_Instrumento, Nom_Instrumento, Tipo_Instrumento, Tip_Tas_Valor_PAR, Tip_Tas_Valor_PTE, SI_NO_DESCRIPTOR)
VALUES ('CETESMX', 'Certificados de la Tesorería de la Federación', 'RF', 'TIR', 'TIR', 'N');
INSERT INTO YQ_FIN_INSTRUM (Cod_Instrumento, Nom_Instrumento, Tipo_Instrumento, Tip_Tas_Valor_PAR, Tip_Tas_Valor_PTE, SI_NO_DESCRIPTOR)
VALUES ('PRLVMX', 'Pagarés con Rendimiento Liquidable al Vencimiento', 'RF', 'TIR', 'TIR', 'N');
INSERT INTO YQ_FIN_INSTRUM (Cod_Instrumento, Nom_Instrumento, Tipo_Instrumento, Tip_Tas_Valor_PAR, Tip_Tas_Valor_PTE, SI_NO_DESCRIPTOR)
VALUES ('MBONOMX', 'Bonos de Desarrollo del Gobierno Federal tasa fija', 'RF', 'TIR', 'TIR', 'N');
INSERT INTO YQ_FIN_NEM_RFIJA (Codigo_Nemotecnico, Fecha_Vig, Codigo_Identidad, Codigo_Instrumento, Serie, Fecha_Emision, Fecha_Vencimiento, Emision_Implicita, Cupones_Cortados)
VALUES ('CETES250925', '2024-09-26', 'BANXICO', 'CETESMX', 'BI250925', '2024-09-26', '2025-09-25', 'N', 0);
INSERT INTO YQ_FIN_NEM_RFIJA (Codigo_Nemotecnico, Fecha_Vig, Codigo_Identidad, Codigo_Instrumento, Serie, Fecha_Emision, Fecha_Vencimiento, Emision_Implicita, Cupones_Cortados)
VALUES ('PRLVBBVA25', '2025-01-02', 'BBVAMX', 'PRLVMX', 'PRLV250630', '2025-01-02', '2025-06-30', 'N', 0);
INSERT INTO YQ_FIN_NEM_RFIJA (Codigo_Nemotecnico, Fecha_Vig, Codigo_Identidad, Codigo_Instrumento, Serie, Fecha_Emision, Fecha_Vencimiento, Emision_Implicita, Cupones_Cortados)
VALUES ('MBONO2031', '2021-11-27', 'SHCPMX', 'MBONOMX', 'M311127', '2021-11-27', '2031-11-27', 'N', 0);

-- The purchases, with their pre-printed folios and contracts.
INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Cartera, Moneda_Operacion, Folio_Preimpreso, Fecha_De_Pago, Custodia_Destino, Tipo_Documento)
VALUES ('MEXVIDA', 'CRF', 'MX-1001', '2024-10-01', 'MXVIDA01', 'MXN', 'MXP-1001', '2024-10-02', 'INDEVAL', 'CONTRATO-77');
INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Cartera, Moneda_Operacion, Folio_Preimpreso, Fecha_De_Pago, Custodia_Destino, Tipo_Documento)
VALUES ('MEXVIDA', 'CRF', 'MX-1002', '2025-01-02', 'MXVIDA01', 'MXN', 'MXP-1002', '2025-01-02', 'INDEVAL', 'CONTRATO-77');
INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Cartera, Moneda_Operacion, Folio_Preimpreso, Fecha_De_Pago, Custodia_Destino, Tipo_Documento)
VALUES ('MEXVIDA', 'CRF', 'MX-1003', '2024-07-15', 'MXVIDA01', 'MXN', 'MXP-1003', '2024-07-17', 'INDEVAL', 'CONTRATO-77');
INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico, Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Fecha_Emision, Fecha_Vencimiento, Valor_Nominal, Tasa_Emision, Tipo_Nominales, Valor_Invertido_UM, Valor_Invertido_MC, Custodia_Dest)
VALUES ('MEXVIDA', 'CRF', 'MX-1001', 1, 'MXVIDA01', 'CETES250925', 'U', 'BANXICO', 'CETESMX', 'BI250925', 'MXN', '2024-09-26', '2025-09-25', 1000000, 10.15, 'F', 910500, 910500, 'INDEVAL');
INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico, Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Fecha_Emision, Fecha_Vencimiento, Valor_Nominal, Tasa_Emision, Tipo_Nominales, Valor_Invertido_UM, Valor_Invertido_MC, Custodia_Dest)
VALUES ('MEXVIDA', 'CRF', 'MX-1002', 1, 'MXVIDA01', 'PRLVBBVA25', 'U', 'BBVAMX', 'PRLVMX', 'PRLV250630', 'MXN', '2025-01-02', '2025-06-30', 5000000, 10.40, 'F', 5000000, 5000000, 'INDEVAL');
INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico, Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Fecha_Emision, Fecha_Vencimiento, Valor_Nominal, Tasa_Emision, Tipo_Nominales, Valor_Invertido_UM, Valor_Invertido_MC, Custodia_Dest)
VALUES ('MEXVIDA', 'CRF', 'MX-1003', 1, 'MXVIDA01', 'MBONO2031', 'U', 'SHCPMX', 'MBONOMX', 'M311127', 'MXN', '2021-11-27', '2031-11-27', 2000000, 7.75, 'F', 1886000, 1886000, 'INDEVAL');

-- The closing of 31 March 2025 (portfolio currency).
INSERT INTO YQ_GAAP_DPART1 (Empresa, Fecha_de_cierre, Fecha_cierre_anterior, Fecha_Inicio_anterior, Tipo_conversion, Moneda_conversion, Transaccion, Folio_Interno, Item_OMD, Cartera, Emisor, Instrumento, Serie, Nemotecnico, TIPO_INSTRUMENTO, MOTIVO, CUSTODIA_DESTINO, MONEDA_INSTRUM, MONEDA_OPERACION, Date_Acquired, FECHA_EMISION, FECHA_VENCIMIENTO, Valor_Nominal, Market_Value, BOOK_VALUE, ACTUAL_COST_RESIDUAL, VALOR_EXPOSICION, TASA_EMISION, TASA_COMPRA, DEVENG_DESDE_EL_VCTO_ACT)
VALUES ('MEXVIDA', '2025-03-31', '2025-02-28', '2025-02-01', 'Moneda_Cartera', 'MXN', 'CRF', 'MX-1001', 1, 'MXVIDA01', 'BANXICO', 'CETESMX', 'BI250925', 'CETES250925', 'RF', 'INVMX', 'INDEVAL', 'MXN', 'MXN', '2024-10-01', '2024-09-26', '2025-09-25', 1000000, 953200.45, 951800, 951800, 953200.45, 10.15, 10.15, 0);
INSERT INTO YQ_GAAP_DPART1 (Empresa, Fecha_de_cierre, Fecha_cierre_anterior, Fecha_Inicio_anterior, Tipo_conversion, Moneda_conversion, Transaccion, Folio_Interno, Item_OMD, Cartera, Emisor, Instrumento, Serie, Nemotecnico, TIPO_INSTRUMENTO, MOTIVO, CUSTODIA_DESTINO, MONEDA_INSTRUM, MONEDA_OPERACION, Date_Acquired, FECHA_EMISION, FECHA_VENCIMIENTO, Valor_Nominal, Market_Value, BOOK_VALUE, ACTUAL_COST_RESIDUAL, VALOR_EXPOSICION, TASA_EMISION, TASA_COMPRA, DEVENG_DESDE_EL_VCTO_ACT)
VALUES ('MEXVIDA', '2025-03-31', '2025-02-28', '2025-02-01', 'Moneda_Cartera', 'MXN', 'CRF', 'MX-1002', 1, 'MXVIDA01', 'BBVAMX', 'PRLVMX', 'PRLV250630', 'PRLVBBVA25', 'RF', 'INVMX', 'INDEVAL', 'MXN', 'MXN', '2025-01-02', '2025-01-02', '2025-06-30', 5000000, 5126388.89, 5126388.89, 5126388.89, 5126388.89, 10.40, 10.40, 0);
INSERT INTO YQ_GAAP_DPART1 (Empresa, Fecha_de_cierre, Fecha_cierre_anterior, Fecha_Inicio_anterior, Tipo_conversion, Moneda_conversion, Transaccion, Folio_Interno, Item_OMD, Cartera, Emisor, Instrumento, Serie, Nemotecnico, TIPO_INSTRUMENTO, MOTIVO, CUSTODIA_DESTINO, MONEDA_INSTRUM, MONEDA_OPERACION, Date_Acquired, FECHA_EMISION, FECHA_VENCIMIENTO, Valor_Nominal, Market_Value, BOOK_VALUE, ACTUAL_COST_RESIDUAL, VALOR_EXPOSICION, TASA_EMISION, TASA_COMPRA, DEVENG_DESDE_EL_VCTO_ACT)
VALUES ('MEXVIDA', '2025-03-31', '2025-02-28', '2025-02-01', 'Moneda_Cartera', 'MXN', 'CRF', 'MX-1003', 1, 'MXVIDA01', 'SHCPMX', 'MBONOMX', 'M311127', 'MBONO2031', 'RF', 'INVMX', 'INDEVAL', 'MXN', 'MXN', '2024-07-15', '2021-11-27', '2031-11-27', 2000000, 1850400.5, 1879500.2, 1879500.2, 1850400.5, 7.75, 8.32, 52458.33);

-- What the RI file needs: the value column of the motive, the type of investment and what the
-- costs are assigned to, the matching percentage of the M bond and the supervisor's codes.
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('COL_VAL_RI', 'INVMX', 'MARKET_VALUE');
INSERT INTO YQ_TRA_OMD_DATADI_UNI (Empresa, Transaccion, Folio_Interno, Item_Omd, Tipo_Dato, Fecha_Desde, Fecha_Hasta, Valor) VALUES ('MEXVIDA', 'CRF', 'MX-1001', 1, 'TIPO INVER', '2024-10-01', NULL, 'D');
INSERT INTO YQ_TRA_OMD_DATADI_UNI (Empresa, Transaccion, Folio_Interno, Item_Omd, Tipo_Dato, Fecha_Desde, Fecha_Hasta, Valor) VALUES ('MEXVIDA', 'CRF', 'MX-1001', 1, 'AFECTO A', '2024-10-01', NULL, 'RT');
INSERT INTO YQ_TRA_OMD_DATADI_UNI (Empresa, Transaccion, Folio_Interno, Item_Omd, Tipo_Dato, Fecha_Desde, Fecha_Hasta, Valor) VALUES ('MEXVIDA', 'CRF', 'MX-1002', 1, 'TIPO INVER', '2025-01-02', NULL, 'D');
INSERT INTO YQ_TRA_OMD_DATADI_UNI (Empresa, Transaccion, Folio_Interno, Item_Omd, Tipo_Dato, Fecha_Desde, Fecha_Hasta, Valor) VALUES ('MEXVIDA', 'CRF', 'MX-1002', 1, 'AFECTO A', '2025-01-02', NULL, 'OTROS');
INSERT INTO YQ_TRA_OMD_DATADI_UNI (Empresa, Transaccion, Folio_Interno, Item_Omd, Tipo_Dato, Fecha_Desde, Fecha_Hasta, Valor) VALUES ('MEXVIDA', 'CRF', 'MX-1003', 1, 'TIPO INVER', '2024-07-15', NULL, 'D');
INSERT INTO YQ_TRA_OMD_DATADI_UNI (Empresa, Transaccion, Folio_Interno, Item_Omd, Tipo_Dato, Fecha_Desde, Fecha_Hasta, Valor) VALUES ('MEXVIDA', 'CRF', 'MX-1003', 1, 'AFECTO A', '2024-07-15', NULL, 'CMG RMCBO');
INSERT INTO YQ_MEXICO_NEMOTECNICO_PCALCE (NEMOTECNICO, FECHA_DESDE, PORCEN_CALCE, FECHA_HASTA) VALUES ('MBONO2031', '2025-01-01', 75.5, NULL);
INSERT INTO YQ_MEXICO_EMISOR_CNSF (EMISOR, INSTRUMENTO, FECHA_DESDE, CODIGO_EQUIV, FECHA_HASTA) VALUES ('BANXICO', 'CETESMX', '2024-01-01', 'BANXICO', NULL);
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('TIPOMONEDA', 'MONEDA', 'MXN', '2024-01-01', NULL, '1');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('CLAVEEMI', 'NEMOTECNIC', 'CETES250925', '2024-01-01', NULL, 'CETES');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('CLAVEEMI', 'NEMOTECNIC', 'PRLVBBVA25', '2024-01-01', NULL, 'BACOMER');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('CLAVEEMI', 'NEMOTECNIC', 'MBONO2031', '2024-01-01', NULL, 'MBONO');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('TIPOVALOR', 'INSTRUM', 'CETESMX', '2024-01-01', NULL, 'BI');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('TIPOVALOR', 'INSTRUM', 'PRLVMX', '2024-01-01', NULL, 'I');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('TIPOVALOR', 'INSTRUM', 'MBONOMX', '2024-01-01', NULL, 'M');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SERIEINS', 'NEMOTECNIC', 'CETES250925', '2024-01-01', NULL, '250925');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SERIEINS', 'NEMOTECNIC', 'MBONO2031', '2024-01-01', NULL, '311127');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('TIPOORGAN', 'IDENTIDAD', 'INDEVAL', '2024-01-01', NULL, '2');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('CLAVEORGAN', 'IDENTIDAD', 'INDEVAL', '2024-01-01', NULL, '001');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('CUENTA', 'INSTRUM', 'CETESMX', '2024-01-01', NULL, '1101');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('CUENTA', 'INSTRUM', 'PRLVMX', '2024-01-01', NULL, '1102');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('CUENTA', 'INSTRUM', 'MBONOMX', '2024-01-01', NULL, '1101');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SUBCUENTA', 'MOTIVO', 'INVMX', '2024-01-01', NULL, '01');

-- What the CI file needs: the issuers' types and the supervisor's series catalogue of March 2025,
-- which lists the M bond.
INSERT INTO YQ_FIN_EMISOR_TIPO (Codigo_Identidad, Tipo_Emisor, Fecha_Desde, Fecha_Hasta) VALUES ('BANXICO', '1', '2020-01-01', NULL);
INSERT INTO YQ_FIN_EMISOR_TIPO (Codigo_Identidad, Tipo_Emisor, Fecha_Desde, Fecha_Hasta) VALUES ('BBVAMX', '40', '2020-01-01', NULL);
INSERT INTO YQ_FIN_EMISOR_TIPO (Codigo_Identidad, Tipo_Emisor, Fecha_Desde, Fecha_Hasta) VALUES ('SHCPMX', '1', '2020-01-01', NULL);
INSERT INTO YQ_CNSF_SERIES (FECHA_PUBLICACION, CLAVE_EMISOR, TIPO_VALOR, SERIE_INSTRUMENTO) VALUES ('2025-03-31', 'MBONO', 'M', '311127');
INSERT INTO YQ_CNSF_SERIES (FECHA_PUBLICACION, CLAVE_EMISOR, TIPO_VALOR, SERIE_INSTRUMENTO) VALUES ('2025-03-31', 'UDIBONO', 'S', '351122');
