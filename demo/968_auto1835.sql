-- The automatic run of circular 1835 in the demo profile, with the custody nodes it hands the
-- windows of files B1 to B3 already chosen: from the menu, a consolidated run of the closing of
-- 28 June 2024 reads and writes files B1 to B11 of the demo portfolios chosen.
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_50_12', 'S', 'S', 'S', 'S');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('CIR1835', 'CUSTODIA1', 'Custodiables');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('CIR1835', 'CUSTODIA2', 'Excepciones');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('CIR1835', 'CUSTODIA3', 'No Custodiables');
