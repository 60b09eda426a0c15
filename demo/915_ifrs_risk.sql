-- The risk-management tools of note 6 in the demo profile. The risk classification reads the
-- valuation closing of 28 June 2024 of VIDA01; one flow by bracket is kept for that portfolio and
-- date, so "Datos Adicionales" adds an unrated amount to the grid.
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_70_12_4', 'S', 'S', 'S', 'S');

INSERT INTO YQ_CL_RIESGO_ADIC (Empresa, Cartera, Fecha_Cierre, Instrumento, Valor)
VALUES ('CORDILLERA', 'VIDA01', '2024-06-28', 'DPF', 15000000);

-- The debt-ageing brackets of the default process, in force from 2024: by month up to one, then
-- to three, six and twelve months, and everything older.
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_70_12_2', 'S', 'S', 'S', 'S');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('TRANTDEUDA', 'P_DEFECTO', 'PROC-TSA');
INSERT INTO YQ_SUP_TRAMOS_DEUDA (Fecha_Desde, Fecha_Hasta, meses_desde, meses_hasta, tramo, Proceso) VALUES ('2024-01-01', NULL, 0, 1, 1, 'PROC-TSA');
INSERT INTO YQ_SUP_TRAMOS_DEUDA (Fecha_Desde, Fecha_Hasta, meses_desde, meses_hasta, tramo, Proceso) VALUES ('2024-01-01', NULL, 1, 3, 2, 'PROC-TSA');
INSERT INTO YQ_SUP_TRAMOS_DEUDA (Fecha_Desde, Fecha_Hasta, meses_desde, meses_hasta, tramo, Proceso) VALUES ('2024-01-01', NULL, 3, 6, 3, 'PROC-TSA');
INSERT INTO YQ_SUP_TRAMOS_DEUDA (Fecha_Desde, Fecha_Hasta, meses_desde, meses_hasta, tramo, Proceso) VALUES ('2024-01-01', NULL, 6, 12, 4, 'PROC-TSA');
INSERT INTO YQ_SUP_TRAMOS_DEUDA (Fecha_Desde, Fecha_Hasta, meses_desde, meses_hasta, tramo, Proceso) VALUES ('2024-01-01', NULL, 12, 999, 5, 'PROC-TSA');

-- The months-in-arrears report ages the unpaid maturities with those brackets.
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_70_12_3', 'S', 'S', 'S', 'S');

-- Notes 44.1, 7 and 13.6.
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_70_36', 'S', 'S', 'S', 'S');
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_70_37', 'S', 'S', 'S', 'S');
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_70_16', 'S', 'S', 'S', 'S');
