-- The adequacy test's process window: its two menu entries for the demo profile, the process and
-- scenario codes it offers ("PROC-TSA" by default, the risk-based capital process "CBR-BASE"), and
-- the run's error report for the demo company.
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_100_00', 'S', 'S', 'S', 'S');
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_110_00', 'S', 'S', 'S', 'S');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('ESCENARIO', 'PROC-TSA', 'Test de suficiencia normativo');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('PROCESCE', 'CBR-BASE', 'Capital basado en riesgo base');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('PROC-TSA', 'P_DEFECTO', 'PROC-TSA');
INSERT INTO YQ_SYS_TRAN_IMPLIC (Codigo_Transaccion, Implicancia) VALUES ('CORDILLERA', 'ERRORTSA');
