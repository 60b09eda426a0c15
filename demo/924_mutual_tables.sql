-- The mutual's tables 4 to 6 over the demo closing of 28 June 2024 of VIDA01, its IFRS notes 8 and
-- 9, and the SUSESO fixed-income detail: the windows in the demo profile and their last choices.
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_05_04', 'S', 'S', 'S', 'S');
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_05_05', 'S', 'S', 'S', 'S');
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_05_06', 'S', 'S', 'S', 'S');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('CUADRO4', 'CARTERA', 'VIDA01');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('CUADRO4', 'CLASIF', 'INSTMUTUAL');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('CUADRO4', 'FECHA_CIER', '28/06/2024');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('CUADRO5', 'CARTERA', 'VIDA01');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('CUADRO5', 'CLASIF', 'EMIMUTUAL');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('CUADRO5', 'FECHA_CIER', '28/06/2024');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('CUADRO6', 'CARTERA', 'VIDA01');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('CUADRO6', 'CLASIF', 'EMIMUTUAL');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('CUADRO6', 'PORCENTAJE', '10');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('CUADRO6', 'FECHA_CIER', '28/06/2024');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('CUADRO6', 'NODO', '1');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('CUADRO6', 'NODO', '2');

-- The instrument classes of the mutual belong to the demo company (the text file 25 reads them for
-- any company).
UPDATE YQ_SYS_CLASIF_OBJ SET Empresa = 'CORDILLERA' WHERE Codigo_Clasif = 'INSTMUTUAL' AND Objeto = 'INSTRUM';

-- The mutual's issuer classes, below one root: the State, the banks and the companies. CMPC is
-- left unclassified and FALABELLA, in the companies' class, has no fixed income in VIDA01.
INSERT INTO YQ_SYS_CLASIFICA (Codigo_Objeto, Descripcion_Objeto) VALUES ('EMIMUTUAL', 'Clase de emisor de la mutual');
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('EMIMUTUAL', 9, 0, '9 Emisores de la mutual', 0, 0);
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('EMIMUTUAL', 1, 9, '1 Estado y Banco Central', 1, 1);
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('EMIMUTUAL', 2, 9, '2 Bancos', 2, 1);
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('EMIMUTUAL', 3, 9, '3 Empresas', 3, 1);
INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('CORDILLERA', 'EMISOR', 'BCENTRAL', 'EMIMUTUAL', 1);
INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('CORDILLERA', 'EMISOR', 'IPS', 'EMIMUTUAL', 1);
INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('CORDILLERA', 'EMISOR', 'BESTADO', 'EMIMUTUAL', 2);
INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('CORDILLERA', 'EMISOR', 'FALABELLA', 'EMIMUTUAL', 3);

-- Limits of VIDA01 per class: the banks' limit was 20 % in 2023 and is 30 % since 2024; the
-- companies' limit starts only in July 2024.
INSERT INTO YQ_FIN_LIMITES_CLASIF (Empresa, Cartera, Fecha_Desde, Fecha_Hasta, Objeto, Nodo, Porcentaje) VALUES ('CORDILLERA', 'VIDA01', '2024-01-01', NULL, 'EMIMUTUAL', 1, 100);
INSERT INTO YQ_FIN_LIMITES_CLASIF (Empresa, Cartera, Fecha_Desde, Fecha_Hasta, Objeto, Nodo, Porcentaje) VALUES ('CORDILLERA', 'VIDA01', '2023-01-01', '2023-12-31', 'EMIMUTUAL', 2, 20);
INSERT INTO YQ_FIN_LIMITES_CLASIF (Empresa, Cartera, Fecha_Desde, Fecha_Hasta, Objeto, Nodo, Porcentaje) VALUES ('CORDILLERA', 'VIDA01', '2024-01-01', NULL, 'EMIMUTUAL', 2, 30);
INSERT INTO YQ_FIN_LIMITES_CLASIF (Empresa, Cartera, Fecha_Desde, Fecha_Hasta, Objeto, Nodo, Porcentaje) VALUES ('CORDILLERA', 'VIDA01', '2024-07-01', NULL, 'EMIMUTUAL', 3, 10);
INSERT INTO YQ_FIN_LIMITES_CLASIF (Empresa, Cartera, Fecha_Desde, Fecha_Hasta, Objeto, Nodo, Porcentaje) VALUES ('CORDILLERA', 'VIDA01', '2024-01-01', NULL, 'INSTMUTUAL', 1, 80);
INSERT INTO YQ_FIN_LIMITES_CLASIF (Empresa, Cartera, Fecha_Desde, Fecha_Hasta, Objeto, Nodo, Porcentaje) VALUES ('CORDILLERA', 'VIDA01', '2024-01-01', NULL, 'INSTMUTUAL', 2, 40);
INSERT INTO YQ_FIN_LIMITES_CLASIF (Empresa, Cartera, Fecha_Desde, Fecha_Hasta, Objeto, Nodo, Porcentaje) VALUES ('CORDILLERA', 'VIDA01', '2024-01-01', NULL, 'INSTMUTUAL', 3, 15);


-- Notes 8 and 9 of the mutual: their windows in the demo profile.
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_05_09_01', 'S', 'S', 'S', 'S');
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_05_09_02', 'S', 'S', 'S', 'S');
-- The valuation of the demo closing split into current and non-current, as the shared database
-- keeps it, for the bonds of VIDA01 at 28/06/2024 and at the year's previous closing.
INSERT INTO YQ_RES_VALORIZA_CORRIENTE (FECHA_CIERRE, EMPRESA, CARTERA, TRANSACCION, FOLIO_INTERNO, ITEM_OMD, NEMOTECNICO, INSTRUMENTO, MONEDA, TASA_CPA, TASA_MDO, PLAZO_AL_VCTO, PLAZO_AL_VCTO_NOCORR, CAPITAL_RESIDUAL_CORR, CAPITAL_RESIDUAL_NOCORR, INTERES_DEVENGADO_CORR, INTERES_DEVENGADO_NOCORR, VALOR_PTE_CPA_ACT_CORR, VALOR_PTE_CPA_ACT_NOCORR, VALOR_PTE_CPA_TOTAL, VALOR_PTE_MDO_ACT_CORR, VALOR_PTE_MDO_ACT_NOCORR)
VALUES ('2024-06-28', 'CORDILLERA', 'VIDA01', 'CRF', '1001', 1, 'BCU0300130', 'BCU', 'UF', 2.35, 2.30, 187, 2013, 36500000, 328500000, 2100000, 0, 38600000, 336200000, 374800000, 38800000, 337900000);
INSERT INTO YQ_RES_VALORIZA_CORRIENTE (FECHA_CIERRE, EMPRESA, CARTERA, TRANSACCION, FOLIO_INTERNO, ITEM_OMD, NEMOTECNICO, INSTRUMENTO, MONEDA, TASA_CPA, TASA_MDO, PLAZO_AL_VCTO, PLAZO_AL_VCTO_NOCORR, CAPITAL_RESIDUAL_CORR, CAPITAL_RESIDUAL_NOCORR, INTERES_DEVENGADO_CORR, INTERES_DEVENGADO_NOCORR, VALOR_PTE_CPA_ACT_CORR, VALOR_PTE_CPA_ACT_NOCORR, VALOR_PTE_CPA_TOTAL, VALOR_PTE_MDO_ACT_CORR, VALOR_PTE_MDO_ACT_NOCORR)
VALUES ('2024-06-28', 'CORDILLERA', 'VIDA01', 'CRF', '8501', 1, 'BEST-D', 'BB', 'CLP', 5.10, 5.25, 65, 2622, 0, 200000000, 5100000, 0, 5100000, 189900000, 195000000, 5100000, 186400000);
INSERT INTO YQ_RES_VALORIZA_CORRIENTE (FECHA_CIERRE, EMPRESA, CARTERA, TRANSACCION, FOLIO_INTERNO, ITEM_OMD, NEMOTECNICO, INSTRUMENTO, MONEDA, TASA_CPA, TASA_MDO, PLAZO_AL_VCTO, PLAZO_AL_VCTO_NOCORR, CAPITAL_RESIDUAL_CORR, CAPITAL_RESIDUAL_NOCORR, INTERES_DEVENGADO_CORR, INTERES_DEVENGADO_NOCORR, VALOR_PTE_CPA_ACT_CORR, VALOR_PTE_CPA_ACT_NOCORR, VALOR_PTE_CPA_TOTAL, VALOR_PTE_MDO_ACT_CORR, VALOR_PTE_MDO_ACT_NOCORR)
VALUES ('2023-12-29', 'CORDILLERA', 'VIDA01', 'CRF', '8501', 1, 'BEST-D', 'BB', 'CLP', 5.10, 5.40, 64, 2803, 0, 200000000, 5000000, 0, 5000000, 188700000, 193700000, 5000000, 183900000);

-- The SUSESO fixed-income movements: the window in the demo profile, the May period of the
-- demo's purchase of LE-8506 and its closing result.
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SUS_02_02', 'S', 'S', 'S', 'S');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('SUSDETRF', 'CARTERA', 'VIDA01');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('SUSDETRF', 'FECHA_INI', '01/05/2024');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('SUSDETRF', 'FECHA_FIN', '31/05/2024');
INSERT INTO YQ_RES_COMPRAS (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd, Valor_Nominal)
VALUES ('2024-05-31', 'CORDILLERA', 'VIDA01', 'CRF', '8506', 1, 12000);
