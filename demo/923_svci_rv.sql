-- The SUSESO equity movements and the SVCI equity stock windows in the demo profile.
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SUS_02_04', 'S', 'S', 'S', 'S');
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SUS_02_18', 'S', 'S', 'S', 'S');
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SUS_02_20', 'S', 'S', 'S', 'S');

-- The fund types of the equity portfolios for the SVCI equity stock.
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SUSESO', 'TIPOFONDRV', 'VIDA01', '2000-01-01', NULL, 'A');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SUSESO', 'TIPOFONDRV', 'PATRIM01', '2000-01-01', NULL, 'B');
