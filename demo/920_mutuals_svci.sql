-- The SUSESO and SVCI fixed-income stock of the demo closing of 28 June 2024: the supervisor's
-- codes of the demo portfolios, currencies and instruments, the settings of the runs and the two
-- windows in the demo profile. The holdings are the demo company's fixed-income closing.
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SUS_02_01', 'S', 'S', 'S', 'S');
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SUS_02_09', 'S', 'S', 'S', 'S');

-- Fund types: the technical reserves are fund "A", the free equity fund "B".
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SUSESO', 'TIPOFONDO', 'VIDA01', '2000-01-01', NULL, 'A');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SUSESO', 'TIPOFONDO', 'PATRIM01', '2000-01-01', NULL, 'B');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SUSESO', 'MONEDA', 'CLP', '2000-01-01', NULL, '$$');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SUSESO', 'MONEDA', 'UF', '2000-01-01', NULL, 'UF');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SUSESO', 'MONEDA', 'USD', '2000-01-01', NULL, 'US');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SUSESO', 'INSTRUM', 'BCU', '2000-01-01', NULL, 'BCU');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SUSESO', 'INSTRUM', 'BB', '2000-01-01', NULL, 'BB');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SUSESO', 'INSTRUM', 'BE', '2000-01-01', NULL, 'BE');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SUSESO', 'INSTRUM', 'BR', '2000-01-01', NULL, 'BR');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SUSESO', 'INSTRUM', 'MH', '2000-01-01', NULL, 'MHE');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SUSESO', 'INSTRUM', 'LE', '2000-01-01', NULL, 'LEA');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SUSESO', 'INSTRUM', 'DPF', '2000-01-01', NULL, 'DPC');

-- The two origins of the SVCI market rate, and the SVCI user (its password is the mutual's own).
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('SUCESO', 'OR_TIR_LVA', 'BOLSA');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('SUCESO', 'ORI_TIR_RA', 'BOLSA');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('SUSESO', 'LOGIN', 'CORDILLERA');
-- The last choices of the stock windows: the demo closing, and the custody nodes of the demo tree.
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('SUSSTKRF', 'CARTERA', 'VIDA01');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('SUSSTKRF', 'FECHA_CIER', '28/06/2024');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('SUSESORF', 'CUSTODIA1', 'Custodiables');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('SUSESORF', 'CUSTODIA2', 'Excepciones');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('SUSESORF', 'CUSTODIA3', 'No Custodiables');
