-- The mutual's tables 1 to 3 and its text files 25 and 26 over the demo company's fixed-income
-- operations: the windows in the demo profile and their last choices (the demo closing of 28 June
-- 2024 and the period of its purchases).
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_05_03', 'S', 'S', 'S', 'S');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('CUADRO3', 'CARTERA', 'VIDA01');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('CUADRO3', 'FECHA_CIER', '28/06/2024');
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_05_01', 'S', 'S', 'S', 'S');
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_05_02', 'S', 'S', 'S', 'S');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('CUADRO1', 'CARTERA', 'VIDA01');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('CUADRO1', 'FECHA_INI', '01/01/2024');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('CUADRO1', 'FECHA_FIN', '28/06/2024');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('CUADRO2', 'CARTERA', 'VIDA01');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('CUADRO2', 'FECHA_INI', '01/01/2024');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('CUADRO2', 'FECHA_FIN', '28/06/2024');

-- Text files 25 and 26: the mutual's code of the demo company and its supervisor's codes (the
-- transactions, the UF and the peso, the rating categories), the instrument and fund classes, and
-- the risk levels of the demo issuers. The demo has no risk ratings of its default agency, so the
-- files' runs list each position's missing rating category until ratings are entered.
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_05_07', 'S', 'S', 'S', 'S');
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_05_08', 'S', 'S', 'S', 'S');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('ARCHIVO25', 'FECHA_INI', '01/01/2024');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('ARCHIVO25', 'FECHA_CIER', '28/06/2024');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('ARCHIVO26', 'FECHA_CIER', '28/06/2024');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('MUTUAL', 'IDENTIDAD', 'CORDILLERA', '2000-01-01', NULL, '42');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('MUTUAL', 'TRANSACC', 'CRF', '2000-01-01', NULL, '1');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('MUTUAL', 'TRANSACC', 'VRF', '2000-01-01', NULL, '2');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('MUTUAL', 'MONEDA', 'CLP', '2000-01-01', NULL, '1');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('MUTUAL', 'MONEDA', 'UF', '2000-01-01', NULL, '2');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('MUTUAL', 'CATRIESGO', 'AAA', '2000-01-01', NULL, '1');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('MUTUAL', 'CATRIESGO', 'AA+', '2000-01-01', NULL, '2');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('MUTUAL', 'CATRIESGO', 'AA', '2000-01-01', NULL, '2');
INSERT INTO YQ_SYS_CLASIFICA (Codigo_Objeto, Descripcion_Objeto) VALUES ('INSTMUTUAL', 'Clase de instrumento de la mutual');
INSERT INTO YQ_SYS_CLASIFICA (Codigo_Objeto, Descripcion_Objeto) VALUES ('CARTMUTUAL', 'Clase de fondo de la mutual');
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('INSTMUTUAL', 1, 0, '1 Estatal', 1, 1);
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('INSTMUTUAL', 2, 0, '2 Bancario', 2, 1);
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('INSTMUTUAL', 3, 0, '3 Empresas', 3, 1);
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('CARTMUTUAL', 1, 0, '1 Fondo de reserva', 1, 1);
INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('X', 'INSTRUM', 'BCU', 'INSTMUTUAL', 1);
INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('X', 'INSTRUM', 'BR', 'INSTMUTUAL', 1);
INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('X', 'INSTRUM', 'DPF', 'INSTMUTUAL', 2);
INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('X', 'INSTRUM', 'BB', 'INSTMUTUAL', 2);
INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('X', 'INSTRUM', 'LE', 'INSTMUTUAL', 2);
INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('X', 'INSTRUM', 'MH', 'INSTMUTUAL', 2);
INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('X', 'INSTRUM', 'BE', 'INSTMUTUAL', 3);
INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('X', 'CARTERA', 'VIDA01', 'CARTMUTUAL', 1);
INSERT INTO YQ_FIN_CL_RIESGOS_NIVEL (COD_EMP_SERIE, COD_INST_SERIE, SERIE_CLASIF, CLASIF_SERIE, F_CLASIF_SERIE) VALUES ('BCENTRAL', ' ', ' ', '1', '2020-01-01');
INSERT INTO YQ_FIN_CL_RIESGOS_NIVEL (COD_EMP_SERIE, COD_INST_SERIE, SERIE_CLASIF, CLASIF_SERIE, F_CLASIF_SERIE) VALUES ('BESTADO', ' ', ' ', '1', '2020-01-01');
INSERT INTO YQ_FIN_CL_RIESGOS_NIVEL (COD_EMP_SERIE, COD_INST_SERIE, SERIE_CLASIF, CLASIF_SERIE, F_CLASIF_SERIE) VALUES ('IPS', ' ', ' ', '1', '2020-01-01');
INSERT INTO YQ_FIN_CL_RIESGOS_NIVEL (COD_EMP_SERIE, COD_INST_SERIE, SERIE_CLASIF, CLASIF_SERIE, F_CLASIF_SERIE) VALUES ('CMPC', ' ', ' ', '2', '2020-01-01');
