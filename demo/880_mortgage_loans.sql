-- The mortgage-loan annex windows and the syndicated credits: the code lists their fields offer,
-- the demo loan's dwelling (a house in Santiago Centro) for the debt/guarantee report, one credit
-- identifier, and the demo profile's rights to the windows.
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPDEU', 'A', 'Persona Natural No Relacionada');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPDEU', 'B', 'Persona Natural Relacionada');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPDEU', 'C', 'Persona Jurídica No Relacionada');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPVIV', 'CASA', 'CASA');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPVIV', 'DEPTO', 'DEPARTAMENTO');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPCRE', 'VIV', 'Vivienda');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPCRE', 'FGE', 'Fines Generales');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('FINALIDAD', 'C', 'Compra de Vivienda');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('FINALIDAD', 'R', 'Refinanciamiento');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('ESTCIV', 'SOLTERO', 'Soltero');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('ESTCIV', 'CASADO', 'Casado');

-- The supervisor's code of the mortgage-loan instrument, by which the annex window knows a loan.
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SUPER', 'INSTRUM', 'MH', '2000-01-01', NULL, 'MH');

-- The bank administers the loans it grants.
INSERT INTO YQ_SYS_ID_TIPO (Codigo_Identidad, Tipo_Empresa, Fecha_Desde, Fecha_Hasta) VALUES ('BESTADO', 'AMH', '2000-01-01', NULL);

UPDATE YQ_TRA_OMD_DAT_BRAIZ SET Ub_Geografica = '13101', Direccion = 'SAN DIEGO 1450', Tipo_Vivienda = 'CASA'
WHERE Empresa = 'CORDILLERA' AND Transaccion = 'CRF' AND Folio_Interno = '8505' AND Item_Omd = 1;

INSERT INTO YQ_FIN_CREDITOS (ID_Credito, Descripcion, Codigo_Identidad, Moneda_Prestamo, Monto_Prestamo, Lider)
VALUES ('CMPC-2024-01', 'CREDITO SINDICADO CMPC 2024', 'CMPC', 'UF', 1500000, 'BESTADO');

INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_10_17', 'S', 'S', 'S', 'S');
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_10_20', 'S', 'S', 'S', 'S');
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_10_21', 'S', 'S', 'S', 'S');
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_10_23', 'S', 'S', 'S', 'S');

-- The mortgage loans' loads: general data with appraisal and notary, appraisals alone.
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_10_19', 'S', 'S', 'S', 'S');
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_10_30', 'S', 'S', 'S', 'S');
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_10_18', 'S', 'S', 'S', 'S');
