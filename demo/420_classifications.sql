-- GRUPO groups the life insurer's portfolios for the consolidated files; SVS-1835B1 names the
-- portfolio whose group the B1 file reports.
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('GRUPO', 1, 1, 'Carteras Cordillera', 1, 1);
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('GRUPO', 2, 1, 'Seguros de Vida', 1, 2);
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('GRUPO', 3, 1, 'Patrimonio', 2, 2);
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('SVS-1835B1', 1, 1, 'Cartera informada en B1', 1, 1);
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('TIPO_INST', 1, 1, 'Instrumentos', 1, 1);
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('TIPO_INST', 2, 1, 'Renta fija estatal', 1, 2);
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('TIPO_INST', 3, 1, 'Renta fija bancaria', 2, 2);

INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('X', 'CARTERA', 'VIDA01', 'GRUPO', 2);
INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('X', 'CARTERA', 'CUI01', 'GRUPO', 2);
INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('X', 'CARTERA', 'PATRIM01', 'GRUPO', 3);
INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('X', 'CARTERA', 'VIDA01', 'SVS-1835B1', 1);
INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('X', 'INSTRUM', 'BCU', 'TIPO_INST', 2);
INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('X', 'INSTRUM', 'DPF', 'TIPO_INST', 3);
