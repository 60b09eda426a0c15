-- Annex 4's flows by risk classification and its XML files over the demo run: the instrument
-- columns of Table 5 in the supervisor's layout (Central Bank bonds under the State, rents under
-- leases, the rest under the others), its two classification groups (the investment grades, and the
-- flows without a rating, which the last group sums with its adjustments), and the classification
-- that names each instrument's group in the XML file.
DELETE FROM YQ_SYS_PARAM_PROCESO WHERE Proceso = 'CIR-188T5';
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('CIR-188T5', 'COL_12', 'BCU');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('CIR-188T5', 'COL_15', 'ARRIENDO');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('CIR-188T5', 'TITCOL_3', 'BB (3)');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('CIR-188T5', 'TITCOL_4', 'BE (4)');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('CIR-188T5', 'TITCOL_5', 'BSec (5)');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('CIR-188T5', 'TITCOL_6', 'BU (6)');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('CIR-188T5', 'TITCOL_7', 'CFM (7)');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('CIR-188T5', 'TITCOL_8', 'DPC (8)');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('CIR-188T5', 'TITCOL_9', 'DPL (9)');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('CIR-188T5', 'TITCOL_10', 'LH (10)');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('CIR-188T5', 'TITCOL_11', 'MH (11)');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('CIR-188T5', 'TITCOL_12', 'Estado (12)');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('CIR-188T5', 'TITCOL_13', 'Extranj Deuda (13)');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('CIR-188T5', 'TITCOL_14', 'BS RS (14)');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('CIR-188T5', 'TITCOL_15', 'Arriendo (15)');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('CIR-188T5', 'TITCOL_16', 'Otros Nac. y Ext. (16)');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('CIR-188T5', 'TITCOL_17', 'Total (17)');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('CIR-188T5', 'CUADRO_01', 'AAA');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('CIR-188T5', 'CUADRO_01', 'AA+');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('CIR-188T5', 'CUADRO_01', 'AA');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('CIR-188T5', 'TCUADRO_01', 'Categoria AA');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('CIR-188T5', 'TCUADRO_01', 'AAA');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('CIR-188T5', 'CUADRO_09', 'SINCLA');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('CIR-188T5', 'TCUADRO_09', 'Sin Clasificacion');

INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('CLATSA', 1, 1, 'Estatales [EST]', 1, 1);
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('CLATSA', 2, 2, 'Bienes raíces [BR]', 2, 1);
INSERT INTO YQ_SYS_CLASIF_OBJ (Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('INSTRUM', 'BCU', 'CLATSA', 1);
INSERT INTO YQ_SYS_CLASIF_OBJ (Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('INSTRUM', 'ARRIENDO', 'CLATSA', 2);
