-- Provision (impairment) processes and one provision of the 28 June 2024 closing: the UF bullet
-- bond BCMPC-H (CRF 8502/1 of VIDA01) carries 100 UF of impairment (CLP at UF 37,564.36) under
-- "PROV-1629", the process the B1 file reads when no VALORIZA/CODPROCDET parameter names another.
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('PROCPROV', 'PROV-1629', 'Provisión por deterioro (Circular 1629)');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('PROCPROV', 'DET_ADIC', 'Deterioro adicional a la provisión');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('PROCPROV', 'DET_TOTAL', 'Deterioro total (mayor con la provisión)');

INSERT INTO YQ_RES_PROV_IMPAIRMENT (Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde, Fecha_Hasta, Codigo_Proceso, Moneda, Valor, Tipo_Carga, Modelo_Propio, Stage, Precio, DETERIORO_UNITARIO)
VALUES ('CORDILLERA', 'CRF', '8502', 1, '2024-06-28', '2024-06-28', 'PROV-1629', 'CLP', 3756436, '1', 'SI', 2, NULL, 0.02);
