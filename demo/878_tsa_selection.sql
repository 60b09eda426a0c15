-- The asset selection of the adequacy test on the closing of 28/06/2024: its menu entries (the
-- selection and the included and excluded operations) for the demo profile, a property held
-- directly (with its appraisal in force at the closing) and one operation kept out of the
-- candidate lists of process "PROC-TSA".
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_100_02', 'S', 'S', 'S', 'S');
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_100_03', 'S', 'S', 'S', 'S');
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_100_04', 'S', 'S', 'S', 'S');

INSERT INTO YQ_SUP_BRAIZ (Empresa, Cartera, Rol, Fecha_Desde, Fecha_Hasta, Tipo_Instrumento, Transaccion, Ubicacion, Ciudad, Comuna, Pais, Fecha_de_Compra, Moneda_Braiz)
VALUES ('CORDILLERA', 'VIDA01', '00900-00001', '2019-01-01', NULL, 'BZ', 'BRAIZ', 'Av. Libertador 1500', '131', '13101', 'CL', '2018-12-20', 'UF');
INSERT INTO YQ_SUP_BRAIZ_TAS (Cartera, Rol, Fecha_Desde_Master, Fecha_Desde, Fecha_Hasta, Tasacion_1, Tasacion_2)
VALUES ('VIDA01', '00900-00001', '2019-01-01', '2024-01-01', NULL, 45000, 43800);

INSERT INTO YQ_SUP_TSA_EXCLUYE (Fecha_Cierre, Empresa, Transaccion, Folio_Interno, Item_Omd, Proceso)
VALUES ('2024-06-28', 'CORDILLERA', 'CRF', '8507', 1, 'PROC-TSA');
