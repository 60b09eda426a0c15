-- The demo profile's right to the workbooks of the stored limit results.
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_90_02', 'S', 'S', 'S', 'S');
