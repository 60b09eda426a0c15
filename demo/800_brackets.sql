-- Time units of the brackets, and the supervisor's set of ten matching tranches: eight yearly
-- tranches, then two and ten years (the demo's own choice of lengths).
INSERT INTO YQ_SYS_DET_MEDIDAS (COD_UNIDAD, D_TIPO_UNIDAD, DESCRIPCION) VALUES ('TIE', 'ANO', 'Años');
INSERT INTO YQ_SYS_DET_MEDIDAS (COD_UNIDAD, D_TIPO_UNIDAD, DESCRIPCION) VALUES ('TIE', 'DIA', 'Días');
INSERT INTO YQ_SYS_DET_MEDIDAS (COD_UNIDAD, D_TIPO_UNIDAD, DESCRIPCION) VALUES ('TIE', 'MES', 'Meses');
INSERT INTO YQ_FIN_COD_TRAMOS (CODIGO_TRAMIFICA, DESCRIPCION) VALUES ('TRAMOSSVS', 'TRAMOS DE CALCE SUPERINTENDENCIA');
INSERT INTO YQ_FIN_DET_TRAMOS (Codigo_Tramifica, Item_Orden, Codigo_Tramo, Unidad_Medida, Nro_De_Veces) VALUES ('TRAMOSSVS', 1, 'TRAMO01', 'ANO', 1);
INSERT INTO YQ_FIN_DET_TRAMOS (Codigo_Tramifica, Item_Orden, Codigo_Tramo, Unidad_Medida, Nro_De_Veces) VALUES ('TRAMOSSVS', 2, 'TRAMO02', 'ANO', 1);
INSERT INTO YQ_FIN_DET_TRAMOS (Codigo_Tramifica, Item_Orden, Codigo_Tramo, Unidad_Medida, Nro_De_Veces) VALUES ('TRAMOSSVS', 3, 'TRAMO03', 'ANO', 1);
INSERT INTO YQ_FIN_DET_TRAMOS (Codigo_Tramifica, Item_Orden, Codigo_Tramo, Unidad_Medida, Nro_De_Veces) VALUES ('TRAMOSSVS', 4, 'TRAMO04', 'ANO', 1);
INSERT INTO YQ_FIN_DET_TRAMOS (Codigo_Tramifica, Item_Orden, Codigo_Tramo, Unidad_Medida, Nro_De_Veces) VALUES ('TRAMOSSVS', 5, 'TRAMO05', 'ANO', 1);
INSERT INTO YQ_FIN_DET_TRAMOS (Codigo_Tramifica, Item_Orden, Codigo_Tramo, Unidad_Medida, Nro_De_Veces) VALUES ('TRAMOSSVS', 6, 'TRAMO06', 'ANO', 1);
INSERT INTO YQ_FIN_DET_TRAMOS (Codigo_Tramifica, Item_Orden, Codigo_Tramo, Unidad_Medida, Nro_De_Veces) VALUES ('TRAMOSSVS', 7, 'TRAMO07', 'ANO', 1);
INSERT INTO YQ_FIN_DET_TRAMOS (Codigo_Tramifica, Item_Orden, Codigo_Tramo, Unidad_Medida, Nro_De_Veces) VALUES ('TRAMOSSVS', 8, 'TRAMO08', 'ANO', 1);
INSERT INTO YQ_FIN_DET_TRAMOS (Codigo_Tramifica, Item_Orden, Codigo_Tramo, Unidad_Medida, Nro_De_Veces) VALUES ('TRAMOSSVS', 9, 'TRAMO09', 'ANO', 2);
INSERT INTO YQ_FIN_DET_TRAMOS (Codigo_Tramifica, Item_Orden, Codigo_Tramo, Unidad_Medida, Nro_De_Veces) VALUES ('TRAMOSSVS', 10, 'TRAMO10', 'ANO', 10);
