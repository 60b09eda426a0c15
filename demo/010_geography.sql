-- Chile is the national country. Its tree runs country > region > city > commune, with the
-- national region and commune codes.
INSERT INTO YQ_SYS_PAIS (Cod_Pais, DESC_PAIS, Nacion_Pais, nacional_pais, CLASIF_RIESGO)
VALUES ('CL', 'Chile', 'N', 'Chilena', 'A');
INSERT INTO YQ_SYS_PAIS (Cod_Pais, DESC_PAIS, Nacion_Pais, nacional_pais, CLASIF_RIESGO)
VALUES ('US', 'Estados Unidos', 'E', 'Estadounidense', 'AA+');

INSERT INTO YQ_SYS_DESC_GEO (Cod_Pais, Cod_Desc_Division, IN__COD_PAIS, IN__COD_DESC_DIVIS, TIPO_DIVISION, Descripcion, NIVEL_DIV)
VALUES ('CL', 'CL', 'CL', 'TOP', 'PAIS', 'Chile', 1);
INSERT INTO YQ_SYS_DESC_GEO (Cod_Pais, Cod_Desc_Division, IN__COD_PAIS, IN__COD_DESC_DIVIS, TIPO_DIVISION, Descripcion, NIVEL_DIV)
VALUES ('CL', '13', 'CL', 'CL', 'REGION', 'Región Metropolitana de Santiago', 2);
INSERT INTO YQ_SYS_DESC_GEO (Cod_Pais, Cod_Desc_Division, IN__COD_PAIS, IN__COD_DESC_DIVIS, TIPO_DIVISION, Descripcion, NIVEL_DIV)
VALUES ('CL', '131', 'CL', '13', 'CIUDAD', 'Santiago', 3);
INSERT INTO YQ_SYS_DESC_GEO (Cod_Pais, Cod_Desc_Division, IN__COD_PAIS, IN__COD_DESC_DIVIS, TIPO_DIVISION, Descripcion, NIVEL_DIV)
VALUES ('CL', '13101', 'CL', '131', 'COMUNA', 'Santiago Centro', 4);
INSERT INTO YQ_SYS_DESC_GEO (Cod_Pais, Cod_Desc_Division, IN__COD_PAIS, IN__COD_DESC_DIVIS, TIPO_DIVISION, Descripcion, NIVEL_DIV)
VALUES ('CL', '13114', 'CL', '131', 'COMUNA', 'Las Condes', 4);
INSERT INTO YQ_SYS_DESC_GEO (Cod_Pais, Cod_Desc_Division, IN__COD_PAIS, IN__COD_DESC_DIVIS, TIPO_DIVISION, Descripcion, NIVEL_DIV)
VALUES ('US', 'US', 'US', 'TOP', 'PAIS', 'Estados Unidos', 1);
