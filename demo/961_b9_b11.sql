-- Files B9, B10 and B11 on the demo company. B9 and B10: the bonds of companies and the mortgage
-- bills are reported every month, so the series of the B1 work rows of a closing (after the B1
-- read step, e.g. VIDA01 at 28/06/2024) are described with their development flows. B11: the
-- matching detail in UF that the matching of 31/07/2024 left for VIDA01, which the B11 read step
-- copies into its work table. And the rights of both windows.

INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_50_09', 'S', 'S', 'S', 'S');
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_50_11', 'S', 'S', 'S', 'S');

INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('1835-B9', 'INSTRUM', 'BE', '2000-01-01', NULL, 'MES');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('1835-B9', 'INSTRUM', 'LH', '2000-01-01', NULL, 'MES');

INSERT INTO YQ_FIN_IND_CALCE_DET (EMPRESA, CARTERA, FECHA_CIERRE, CODIGO_TRAMIFICA, CODIGO_TRAMO, INSTRUMENTO_EQUIV, ACTIVOS, MONEDA) VALUES ('CORDILLERA', 'VIDA01', '2024-07-31', 'TRAMOSSVS', 'TRAMO01', 'BB', 1250.5, 'UF');
INSERT INTO YQ_FIN_IND_CALCE_DET (EMPRESA, CARTERA, FECHA_CIERRE, CODIGO_TRAMIFICA, CODIGO_TRAMO, INSTRUMENTO_EQUIV, ACTIVOS, MONEDA) VALUES ('CORDILLERA', 'VIDA01', '2024-07-31', 'TRAMOSSVS', 'TRAMO03', 'BB', 830.125, 'UF');
INSERT INTO YQ_FIN_IND_CALCE_DET (EMPRESA, CARTERA, FECHA_CIERRE, CODIGO_TRAMIFICA, CODIGO_TRAMO, INSTRUMENTO_EQUIV, ACTIVOS, MONEDA) VALUES ('CORDILLERA', 'VIDA01', '2024-07-31', 'TRAMOSSVS', 'TRAMO09', 'BE', 4120.0004, 'UF');
INSERT INTO YQ_FIN_IND_CALCE_DET (EMPRESA, CARTERA, FECHA_CIERRE, CODIGO_TRAMIFICA, CODIGO_TRAMO, INSTRUMENTO_EQUIV, ACTIVOS, MONEDA) VALUES ('CORDILLERA', 'VIDA01', '2024-07-31', 'TRAMOSSVS', 'TRAMO10', 'BE', 975.75, 'UF');
INSERT INTO YQ_FIN_IND_CALCE_DET (EMPRESA, CARTERA, FECHA_CIERRE, CODIGO_TRAMIFICA, CODIGO_TRAMO, INSTRUMENTO_EQUIV, ACTIVOS, MONEDA) VALUES ('CORDILLERA', 'VIDA01', '2024-07-31', 'TRAMOSSVS', 'TRAMO02', 'LH', 310.2, 'UF');
