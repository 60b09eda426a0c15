-- The demo user works with profile INVERSIONES on the company's own portfolios. Its session never
-- locks when idle: the lock asks for the password of the operating system's account, which the
-- user of a demo in a container or on a shared machine may not know.
INSERT INTO YQ_SYS_PERFIL (COD_PERFIL, CONSOLIDA, SEGUNDOS_INACTIVIDAD)
VALUES ('INVERSIONES', 'EMPRESA', 0);

-- Programs whose rights the forms ask for; menu entries add their own rows as they arrive.
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_MD_90_01', 'S', 'S', 'S', 'S');
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_100_01', 'S', 'S', 'S', 'S');
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_50_12_06', 'S', 'S', 'S', 'S');
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_10_40', 'S', 'S', 'N', 'N');
