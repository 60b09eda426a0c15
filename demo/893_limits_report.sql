-- The limits report window in the demo profile, and what its global distribution of the closing of
-- 28 June 2024 needs: a classification of the instruments into the page's nodes and the backing
-- strategy of the equities held. The company's values to back are kept in its technical reserves
-- window (codes RT+PR, RTI and RP).
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_90_03', 'S', 'S', 'S', 'S');

INSERT INTO YQ_SYS_CLASIFICA (Codigo_Objeto, Descripcion_Objeto) VALUES ('DISTGLOBAL', 'Distribución global de inversiones');
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('DISTGLOBAL', 1, 1, 'RENTA FIJA', 1, 1);
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('DISTGLOBAL', 2, 2, 'RENTA VARIABLE NACIONAL', 2, 1);
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('DISTGLOBAL', 3, 3, 'FONDOS', 3, 1);
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('DISTGLOBAL', 4, 4, 'INVERSIONES EN EL EXTRANJERO', 4, 1);
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('DISTGLOBAL', 6, 6, 'CUENTA UNICA DE INVERSION', 5, 1);
INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('X', 'INSTRUM', 'BCU', 'DISTGLOBAL', 1);
INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('X', 'INSTRUM', 'DPF', 'DISTGLOBAL', 1);
INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('X', 'INSTRUM', 'BE', 'DISTGLOBAL', 1);
INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('X', 'INSTRUM', 'ACC', 'DISTGLOBAL', 2);
INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('X', 'INSTRUM', 'CFI', 'DISTGLOBAL', 3);
INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('X', 'INSTRUM', 'CFM', 'DISTGLOBAL', 3);
INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('X', 'INSTRUM', 'ACE', 'DISTGLOBAL', 4);
INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('X', 'INSTRUM', 'CFIE', 'DISTGLOBAL', 4);

-- Strategies of the equities: the life portfolio backs individual reserves and institutional
-- reserves, the equity portfolio its own equity.
INSERT INTO YQ_FIN_NEM_DATADI_UNI (Nemotecnico, Cartera, Tipo_Dato, Fecha_Desde, Fecha_Hasta, Valor) VALUES ('SQM-B', 'VIDA01', 'ESTRATEGIA', '2024-01-01', NULL, 'RT+PR251');
INSERT INTO YQ_FIN_NEM_DATADI_UNI (Nemotecnico, Cartera, Tipo_Dato, Fecha_Desde, Fecha_Hasta, Valor) VALUES ('FALAB', 'VIDA01', 'ESTRATEGIA', '2024-01-01', NULL, 'RT+PR251');
INSERT INTO YQ_FIN_NEM_DATADI_UNI (Nemotecnico, Cartera, Tipo_Dato, Fecha_Desde, Fecha_Hasta, Valor) VALUES ('AAPL', 'VIDA01', 'ESTRATEGIA', '2024-01-01', NULL, 'RT1092');
INSERT INTO YQ_FIN_NEM_DATADI_UNI (Nemotecnico, Cartera, Tipo_Dato, Fecha_Desde, Fecha_Hasta, Valor) VALUES ('CFIRENTA', 'VIDA01', 'ESTRATEGIA', '2024-01-01', NULL, 'RT1092');
INSERT INTO YQ_FIN_NEM_DATADI_UNI (Nemotecnico, Cartera, Tipo_Dato, Fecha_Desde, Fecha_Hasta, Valor) VALUES ('ISHEMERG', 'VIDA01', 'ESTRATEGIA', '2024-01-01', NULL, 'RP1092');
INSERT INTO YQ_FIN_NEM_DATADI_UNI (Nemotecnico, Cartera, Tipo_Dato, Fecha_Desde, Fecha_Hasta, Valor) VALUES ('BSANTANDER', 'VIDA01', 'ESTRATEGIA', '2024-01-01', NULL, 'RP1092');
INSERT INTO YQ_FIN_NEM_DATADI_UNI (Nemotecnico, Cartera, Tipo_Dato, Fecha_Desde, Fecha_Hasta, Valor) VALUES ('CFMRENTA', 'PATRIM01', 'ESTRATEGIA', '2024-01-01', NULL, 'RP1092');
INSERT INTO YQ_FIN_NEM_DATADI_UNI (Nemotecnico, Cartera, Tipo_Dato, Fecha_Desde, Fecha_Hasta, Valor) VALUES ('CFMGLOBAL', 'PATRIM01', 'ESTRATEGIA', '2024-01-01', NULL, 'RP1092');

