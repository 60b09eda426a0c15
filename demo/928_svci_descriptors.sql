-- The SVCI fixed-income descriptors window in the demo profile.
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SUS_02_12', 'S', 'S', 'S', 'S');

-- The supervisor's codes of the days the discount rate refers to, by the digits of the
-- descriptor's present-value rate. The demo's series discount at "TIR", a rate whose name carries
-- no days: its year of 365 days goes under the empty code.
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SUSESO', 'DIAS_REF', '', '2000-01-01', NULL, '365');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SUSESO', 'DIAS_REF', '360', '2000-01-01', NULL, '360');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SUSESO', 'DIAS_REF', '365', '2000-01-01', NULL, '365');
