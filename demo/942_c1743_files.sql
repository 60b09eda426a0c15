-- File B16 (circular 1835) and the monthly derivative position file DP (circular 1743) in the demo
-- profile, and the supervisor's code of the repo purchase, so that both files of the Vida portfolio
-- at the closing of 28 June 2024 come out without error rows.
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_16_01', 'S', 'S', 'S', 'S');
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_15_03', 'S', 'S', 'S', 'S');

INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SUPERVAR', 'TRANSAC', 'CPC', '2000-01-01', NULL, 'PC');
