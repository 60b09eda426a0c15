-- Argentina: the supervisor's codes of the branch's fixed-term deposit (Banco de la Nación) and
-- deferred-payment cheque (guaranteed by a mutual guarantee company) of the GAAP closing of 31
-- January 2025, their issue rates and item data, so that the deposit and cheque windows and the
-- monthly file deliver them from the menu.
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_61_02', 'S', 'S', 'S', 'S');
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_61_12', 'S', 'S', 'S', 'S');
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_61_11', 'S', 'S', 'S', 'S');

INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SSN_TIPPFI', 'NEMOTECNIC', 'PFBNA0325', '2024-01-01', NULL, 'T');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SSN_BANCO', 'IDENTIDAD', 'BANCONAR', '2024-01-01', NULL, 'NACNARBAXXX');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SSN_TIPTAS', 'NEMOTECNIC', 'PFBNA0325', '2024-01-01', NULL, 'F');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SSN_CODSGR', 'EMISOR', 'SGRAVAL', '2024-01-01', NULL, '114');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SSN_MONEDA', 'MONEDA', 'ARS', '2024-01-01', NULL, 'ARS');

-- The certificate number of the deposit and the number of the cheque.
INSERT INTO YQ_TRA_OMD_DATADI_UNI (Empresa, Transaccion, Folio_Interno, Item_Omd, Tipo_Dato, Fecha_Desde, Fecha_Hasta, Valor)
VALUES ('CORDILLERA', 'CRF', 'AR-1003', 1, 'CDF', '2025-01-06', NULL, '0011-4477120');
INSERT INTO YQ_TRA_OMD_DATADI_UNI (Empresa, Transaccion, Folio_Interno, Item_Omd, Tipo_Dato, Fecha_Desde, Fecha_Hasta, Valor)
VALUES ('CORDILLERA', 'CRF', 'AR-1004', 1, 'CODCHEQUE', '2025-01-15', NULL, '80512345');

-- Issue rates: 36.5% for the deposit, 42.125% for the cheque (no other process reads them).
UPDATE YQ_GAAP_DPART1 SET TASA_EMISION = 36.5 WHERE Empresa = 'CORDILLERA' AND Folio_Interno = 'AR-1003';
UPDATE YQ_GAAP_DPART1 SET TASA_EMISION = 42.125 WHERE Empresa = 'CORDILLERA' AND Folio_Interno = 'AR-1004';

-- The SSN, management-control and head-office limit reports.
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn) VALUES ('INVERSIONES', 'XJV_SU_60_01', 'S', 'N', 'N', 'N');
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn) VALUES ('INVERSIONES', 'XJV_SU_60_02', 'S', 'N', 'N', 'N');
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn) VALUES ('INVERSIONES', 'XJV_SU_60_03', 'S', 'N', 'N', 'N');
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn) VALUES ('INVERSIONES', 'XJV_SU_60_04', 'S', 'N', 'N', 'N');
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn) VALUES ('INVERSIONES', 'XJV_SU_61_07', 'S', 'N', 'N', 'N');
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn) VALUES ('INVERSIONES', 'XJV_SU_61_08', 'S', 'N', 'N', 'N');
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn) VALUES ('INVERSIONES', 'LimiteporEmisorGrupodeInstrumento1', 'S', 'N', 'N', 'N');
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn) VALUES ('INVERSIONES', 'LimiteporTipodeProducto1', 'S', 'N', 'N', 'N');
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn) VALUES ('INVERSIONES', 'LimitesporEmisorsobreFondosPropiosdelaCompaa1', 'S', 'N', 'N', 'N');
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn) VALUES ('INVERSIONES', 'LimitesporEmisorsobreRecursosPropiosdelaEntidadEmisora1', 'S', 'N', 'N', 'N');
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn) VALUES ('INVERSIONES', 'ControldeDivisasversusPasivos1', 'S', 'N', 'N', 'N');
