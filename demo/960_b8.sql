-- File B8, the summary by investment-type code, at the demo closing of 28 June 2024 (portfolio
-- VIDA01): the B8 codes of the fixed-income instruments of file B1, the code list the values
-- maintainer offers, and the right of the B8 window. The read step takes its amounts from the work
-- tables that the read steps of files B1 to B7 leave for the same closing.

INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_50_08', 'S', 'S', 'S', 'S');

INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('TIPINV1835', 'INSTRUM', 'BCU', '2000-01-01', NULL, 'A10');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('TIPINV1835', 'INSTRUM', 'DPF', '2000-01-01', NULL, 'B10');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('TIPINV1835', 'INSTRUM', 'BB', '2000-01-01', NULL, 'B20');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('TIPINV1835', 'INSTRUM', 'BE', '2000-01-01', NULL, 'C10');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('TIPINV1835', 'INSTRUM', 'BR', '2000-01-01', NULL, 'C20');

INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPINV1835', 'A10', 'Instrumentos del Estado y Banco Central');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPINV1835', 'B10', 'Depósitos a plazo');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPINV1835', 'B20', 'Bonos bancarios');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPINV1835', 'C10', 'Bonos de empresas');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPINV1835', 'C20', 'Bonos de reconocimiento');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPINV1835', 'D10', 'Mutuos hipotecarios endosables');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPINV1835', 'D20', 'Mutuos hipotecarios no endosables');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPINV1835', 'F11', 'Cuotas de fondos de inversión');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPINV1835', 'F31', 'Cuotas de fondos mutuos y otras acciones');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPINV1835', 'G10', 'Acciones de sociedades anónimas');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPINV1835', 'H10', 'Títulos de Estados extranjeros');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPINV1835', 'H30', 'Títulos de bancos extranjeros');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPINV1835', 'H40', 'Bonos de empresas extranjeras');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPINV1835', 'H50', 'Acciones extranjeras');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPINV1835', 'H61', 'Fondos de inversión extranjeros');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPINV1835', 'H62', 'Fondos de inversión constituidos en el país con inversión extranjera');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPINV1835', 'H63', 'Fondos mutuos extranjeros');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPINV1835', 'H64', 'Fondos mutuos del país con inversión extranjera');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPINV1835', 'H65', 'Fondos transados en bolsa');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPINV1835', 'H91', 'Cuentas corrientes en el extranjero');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPINV1835', 'J00', 'Inversiones ingresadas aparte');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPINV1835', 'LL0', 'Avance tenedores de pólizas');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPINV1835', 'M10', 'Derivados');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPINV1835', 'M20', 'Pactos');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPINV1835', 'N10', 'Préstamos hipotecarios y de consumo');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPINV1835', 'N20', 'Préstamos a pensionados');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPINV1835', 'O00', 'Otras inversiones ingresadas aparte');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPINV1835', 'X10', 'Bienes raíces de renta');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPINV1835', 'X20', 'Bienes raíces de uso propio');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPINV1835', 'X41', 'Inversiones en sociedades filiales');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPINV1835', 'X42', 'Inversiones en sociedades coligadas');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPINV1835', 'Z10', 'Caja y bancos');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPINV1835', 'Z20', 'Acciones no registradas');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPINV1835', 'Z30', 'Caja');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPINV1835', 'Z50', 'Muebles y equipos');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPINV1835', 'Z60', 'Otras inversiones financieras');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPINV1835', 'Z70', 'Bienes raíces en leasing');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPINV1835', 'Z81', 'Otras inversiones depositables');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPINV1835', 'Z82', 'Otras inversiones no depositables');
