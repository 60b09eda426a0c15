-- What the B1 read step asks of the demo closing's holdings beyond the operations: the custody
-- classes of the instruments and the issuers' addresses that give their country.
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('CUSTODIA', 1, 1, 'Custodiables', 1, 1);
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('CUSTODIA', 2, 2, 'Excepciones', 2, 1);
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('CUSTODIA', 3, 3, 'No Custodiables', 3, 1);
INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('X', 'INSTRUM', 'BCU', 'CUSTODIA', 1);
INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('X', 'INSTRUM', 'BB', 'CUSTODIA', 1);
INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('X', 'INSTRUM', 'BE', 'CUSTODIA', 1);
INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('X', 'INSTRUM', 'BR', 'CUSTODIA', 1);
INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('X', 'INSTRUM', 'MH', 'CUSTODIA', 3);
INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('X', 'INSTRUM', 'LE', 'CUSTODIA', 3);
INSERT INTO YQ_SYS_ID_DIR (Codigo_Identidad, Item_Dir, Descripcion, Codigo_Geo, Fecha_Desde, Fecha_Hasta)
VALUES ('IPS', 1, 'Huérfanos 886', '13101', '2000-01-01', NULL);
