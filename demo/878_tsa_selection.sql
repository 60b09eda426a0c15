-- The asset selection of the adequacy test on the closing of 28/06/2024: its menu entries (the
-- selection and the included and excluded operations) for the demo profile and one operation kept
-- out of the candidate lists of process "PROC-TSA".
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_100_02', 'S', 'S', 'S', 'S');
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_100_03', 'S', 'S', 'S', 'S');
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_100_04', 'S', 'S', 'S', 'S');

INSERT INTO YQ_SUP_TSA_EXCLUYE (Fecha_Cierre, Empresa, Transaccion, Folio_Interno, Item_Omd, Proceso)
VALUES ('2024-06-28', 'CORDILLERA', 'CRF', '8507', 1, 'PROC-TSA');
