-- Menu items of the demo profile that fall under the rights rule. Entries add their rows here
-- as their forms arrive.
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_70_00', 'S', 'N', 'N', 'N');
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_10_15', 'S', 'S', 'S', 'S');
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_10_16', 'S', 'S', 'S', 'S');
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_10_07', 'S', 'S', 'S', 'S');
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_30_01', 'S', 'S', 'S', 'S');
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_10_01', 'S', 'S', 'S', 'S');
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_10_04', 'S', 'S', 'S', 'S');
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_10_06', 'S', 'S', 'S', 'S');
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_50_01', 'S', 'S', 'S', 'S');
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_50_12_01', 'S', 'S', 'S', 'S');
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_80_01', 'S', 'S', 'S', 'S');
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_06_07', 'S', 'S', 'S', 'S');
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_12_02', 'S', 'S', 'S', 'S');
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_12_04', 'S', 'S', 'S', 'S');
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_12_03', 'S', 'S', 'S', 'S');
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_10_02', 'S', 'S', 'S', 'S');
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_10_03', 'S', 'S', 'S', 'S');
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_10_09', 'S', 'S', 'S', 'S');
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_10_22', 'S', 'S', 'S', 'S');
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_10_24', 'S', 'S', 'S', 'S');
-- Named menus: the SUSESO menu of "Circulares" and the risk-management tools of note 6.
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn) VALUES
 ('INVERSIONES', 'XJV_SUS_01_01', 'S', 'N', 'N', 'N'),
 ('INVERSIONES', 'XJV_SU_70_12', 'S', 'N', 'N', 'N'),
 ('INVERSIONES', 'XJV_SU_70_12_1', 'S', 'N', 'N', 'N');
