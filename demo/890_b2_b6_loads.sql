-- The fund class per ticker register: the demo profile's right to its menu entry.
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_50_80', 'S', 'S', 'S', 'S');
