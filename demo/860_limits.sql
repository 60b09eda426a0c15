-- Limits of the demo company for the limits process LIM-INV and what they read: the code lists
-- of the limit and group windows, three instrument groups, three limits and the issuers' financial
-- data. At the closing of 28 June 2024 the Central Bank bonds are close to a quarter of the
-- portfolio, so the 20% issuer limit LIM01 on BCENTRAL is exceeded; the bank deposit limit LIM02
-- is met with nothing held.

INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('PROCLIMITE', 'LIM-INV', 'Límites de inversión de la compañía');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPLIMITES', 'EMISOR', 'Límite por emisor');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPLIMITES', 'GRUPO', 'Límite por grupo de instrumentos');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPLIMITES', 'MONEDA', 'Límite por moneda');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('LIMGRUPREL', 'GRUPO', 'Grupo empresarial propio');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('LIMGRUPREL', 'RELACION', 'Emisores relacionados');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPINVLIM', 'EMIINSTRUM', 'Por emisor e instrumento');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPINVLIM', 'EMIGRUPO', 'Por grupo empresarial');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPINVLIM', 'EMICLASIF', 'Por clasificación de emisor');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPINVLIM', 'SUMNEMOTEC', 'Por nemotécnico');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('PORCLIMITE', 'VP', 'Total cartera a valor presente');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('PORCLIMITE', 'VM', 'Total cartera a valor de mercado');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('PORCLIMITE', 'RT', 'Reservas técnicas');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('PORCLIMITE', 'PR', 'Patrimonio de riesgo');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('PORCLIMITE', 'MONTORESER', 'Monto de la reserva');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('PORCLIMITE', 'MIN_LISTA', 'Mínimo de la lista');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('PORCLIMITE', 'MAX_LISTA', 'Máximo de la lista');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPDEFLIM', 'PORCENTAJE', 'Porcentaje de una base');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPDEFLIM', 'MONTO_FIJO', 'Monto fijo');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('VALORCOMP', 'VP', 'Valor presente a tasa de compra');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('VALORCOMP', 'VM', 'Valor a tasa de mercado');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('RESERVATEC', 'RVITAL', 'Reserva de rentas vitalicias');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('OPECLASIF', '>=', 'Mayor o igual');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('OPECLASIF', '<=', 'Menor o igual');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('OPECLASIF', '=', 'Igual');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('OPESTRING', '=', 'Igual');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('OPESTRING', '<>', 'Distinto');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('OPERAC-SQL', 'IN', 'Dentro de la lista');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('OPERAC-SQL', 'NOT IN', 'Fuera de la lista');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPNAC', 'N', 'Emisor nacional');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPNAC', 'E', 'Emisor extranjero');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('SERIES', 'AAA', 'AAA');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('SERIES', 'AA', 'AA');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('SERIES', 'A', 'A');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('SERIES', 'N-1', 'N-1');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TRANSA-LIM', 'CRF', 'Compra renta fija');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TRANSA-LIM', 'CRV', 'Compra renta variable');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('OPOSICION', 'B1', 'Cartera de inversiones');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('OPOSICION', 'B4', 'Bienes raíces');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('RELACION', 'RELDEUGAR', 'Relación deuda garantía');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('GRUPOSEMP', 'ESTADO', 'Empresas del Estado');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('GRUPOSEMP', 'MATTE', 'Grupo Matte');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('GRUPOSEMP', 'SIN CLASIF', 'Sin clasificación');

INSERT INTO YQ_SUP_251_RTPR (Codigo_RTPR, Descripcion, Descripcion2, Clasif_251, Nodo, Nacion, Fecha_Desde, Fecha_Hasta, Tipo_Grupo)
VALUES ('ESTATAL', 'Instrumentos del Estado y del Banco Central', '', '', 0, 'N', '2024-01-01', NULL, 'INSTRUMENT');
INSERT INTO YQ_SUP_251_RTPR (Codigo_RTPR, Descripcion, Descripcion2, Clasif_251, Nodo, Nacion, Fecha_Desde, Fecha_Hasta, Tipo_Grupo)
VALUES ('BANCARIO', 'Depósitos y captaciones bancarias', '', '', 0, ' ', '2024-01-01', NULL, 'INSTRUMENT');
INSERT INTO YQ_SUP_251_RTPR (Codigo_RTPR, Descripcion, Descripcion2, Clasif_251, Nodo, Nacion, Fecha_Desde, Fecha_Hasta, Tipo_Grupo)
VALUES ('ACCIONES', 'Acciones de sociedades anónimas abiertas', '', '', 0, 'N', '2024-01-01', NULL, 'INSTRUMENT');
INSERT INTO YQ_SUP_251_RTPR_DET (CODIGO_RTPR, Fecha_Desde, Instrumento, Clasif_Riesgo, Operacion, Incluye_Sin_Clasif, Incluye_No_Elegibles, Nodo, Nodo_Excluye, Nodo_Emisor, PORCENTAJE_MAX, MESES)
VALUES ('ESTATAL', '2024-01-01', 'BCU', '', '', 'N', 'N', 0, 0, 0, 0, 0);
INSERT INTO YQ_SUP_251_RTPR_DET (CODIGO_RTPR, Fecha_Desde, Instrumento, Clasif_Riesgo, Operacion, Incluye_Sin_Clasif, Incluye_No_Elegibles, Nodo, Nodo_Excluye, Nodo_Emisor, PORCENTAJE_MAX, MESES)
VALUES ('BANCARIO', '2024-01-01', 'DPF', 'N-1', '>=', 'N', 'N', 0, 0, 0, 0, 0);
INSERT INTO YQ_SUP_251_RTPR_DET (CODIGO_RTPR, Fecha_Desde, Instrumento, Clasif_Riesgo, Operacion, Incluye_Sin_Clasif, Incluye_No_Elegibles, Nodo, Nodo_Excluye, Nodo_Emisor, PORCENTAJE_MAX, MESES)
VALUES ('ACCIONES', '2024-01-01', 'ACC', '', '', 'N', 'N', 0, 0, 0, 0, 0);

-- LIM01: issuer limit, Central Bank at most 20% of the portfolio (portfolios in 440_operations.sql).
-- LIM02: bank deposits between the list's smallest amount and 40% of the portfolio.
-- LIM03: currency limit, UF-indexed state bonds at most 1,000,000 UF in the life portfolios' group.
INSERT INTO YQ_SUP_251_LIM (Proceso, Codigo_Limite, Descripcion, Clasif_Cartera, Nodo, Tipo_Limite, Relacion_Cia, Suma_Inversion, Codigo_Porcentaje, Codigo_Porcentaje_Min, Porc_Codigo_Limite, Tipo_Def_Limite, Porcentaje, Porcentaje_Min, Porcentaje_Cia, TipoClasif_Emisor, Tipo_Reserva, Valor_Comparacion, Moneda, Fecha_Desde, Fecha_Hasta)
VALUES ('LIM-INV', 'LIM01', 'EMISOR BANCO CENTRAL', '', 0, 'EMISOR', '', 'EMIINSTRUM', 'VP', 'VP', '', 'PORCENTAJE', 20, 0, 0, '', '', '', '', '2024-01-01', NULL);
INSERT INTO YQ_SUP_251_LIM (Proceso, Codigo_Limite, Descripcion, Clasif_Cartera, Nodo, Tipo_Limite, Relacion_Cia, Suma_Inversion, Codigo_Porcentaje, Codigo_Porcentaje_Min, Porc_Codigo_Limite, Tipo_Def_Limite, Porcentaje, Porcentaje_Min, Porcentaje_Cia, TipoClasif_Emisor, Tipo_Reserva, Valor_Comparacion, Moneda, Fecha_Desde, Fecha_Hasta)
VALUES ('LIM-INV', 'LIM02', 'DEPOSITOS BANCARIOS', '', 0, 'GRUPO', '', 'EMIGRUPO', 'VP', 'MIN_LISTA', '', 'PORCENTAJE', 40, 0, 0, '', '', '', '', '2024-01-01', NULL);
INSERT INTO YQ_SUP_251_LIM (Proceso, Codigo_Limite, Descripcion, Clasif_Cartera, Nodo, Tipo_Limite, Relacion_Cia, Suma_Inversion, Codigo_Porcentaje, Codigo_Porcentaje_Min, Porc_Codigo_Limite, Tipo_Def_Limite, Porcentaje, Porcentaje_Min, Porcentaje_Cia, TipoClasif_Emisor, Tipo_Reserva, Valor_Comparacion, Moneda, Fecha_Desde, Fecha_Hasta)
VALUES ('LIM-INV', 'LIM03', 'INSTRUMENTOS EN UF DEL ESTADO', 'GRUPO', 2, 'MONEDA', '', 'SUMNEMOTEC', '', '', '', 'MONTO_FIJO', 1000000, 0, 0, '', '', 'VP', 'UF', '2024-01-01', NULL);
INSERT INTO YQ_SUP_251_LIM_DET (Proceso, Codigo_Limite, Fecha_Desde, Codigo_RTPR, Sin_Pres_Bursatil, Clasif_Riesgo, Operacion, Presencia_Bursatil, Aplica_Equiv, Incluye_Sin_Clasif, Clasif_251, Nodo, Nacion, Emisor, Operador_Motivo, Motivo, Operador_Duration, Duration, Anos_Vcto, Fecha_Ref_Vcto, Operador_Plazo, Clasificadora_Riesgo, Estrategia)
VALUES ('LIM-INV', 'LIM01', '2024-01-01', 'ESTATAL', ' ', '', '', 0, ' ', ' ', '', 0, ' ', 'BCENTRAL', '', '', '', 0, 0, '', '', '', '');
INSERT INTO YQ_SUP_251_LIM_DET (Proceso, Codigo_Limite, Fecha_Desde, Codigo_RTPR, Sin_Pres_Bursatil, Clasif_Riesgo, Operacion, Presencia_Bursatil, Aplica_Equiv, Incluye_Sin_Clasif, Clasif_251, Nodo, Nacion, Emisor, Operador_Motivo, Motivo, Operador_Duration, Duration, Anos_Vcto, Fecha_Ref_Vcto, Operador_Plazo, Clasificadora_Riesgo, Estrategia)
VALUES ('LIM-INV', 'LIM02', '2024-01-01', 'BANCARIO', ' ', 'N-1', '>=', 0, ' ', 'N', '', 0, ' ', '', '', '', '', 0, 0, '', '', 'FELLERRATE', '');
INSERT INTO YQ_SUP_251_LIM_DET (Proceso, Codigo_Limite, Fecha_Desde, Codigo_RTPR, Sin_Pres_Bursatil, Clasif_Riesgo, Operacion, Presencia_Bursatil, Aplica_Equiv, Incluye_Sin_Clasif, Clasif_251, Nodo, Nacion, Emisor, Operador_Motivo, Motivo, Operador_Duration, Duration, Anos_Vcto, Fecha_Ref_Vcto, Operador_Plazo, Clasificadora_Riesgo, Estrategia)
VALUES ('LIM-INV', 'LIM03', '2024-01-01', 'ESTATAL', ' ', '', '', 0, ' ', ' ', '', 0, ' ', '', '', '', '', 0, 0, '', '', '', '');
INSERT INTO YQ_SUP_251_LIM_NEMO (Proceso, Codigo_Limite, Fecha_Desde, Codigo_RTPR, Codigo_Nemotecnico) VALUES ('LIM-INV', 'LIM03', '2024-01-01', 'ESTATAL', 'BCU0300130');
INSERT INTO YQ_SUP_251_LIM_LISTAVAL (PROCESO, CODIGO_LIMITE, FECHA_DESDE, ORIGEN_APLICA_SOBRE, ITEM_ORDEN, PORCENTAJE, CODIGO_APLICA, MONEDA_MONTO) VALUES ('LIM-INV', 'LIM02', '2024-01-01', 1, 1, 1, 'VP', 'CLP');
INSERT INTO YQ_SUP_251_LIM_LISTAVAL (PROCESO, CODIGO_LIMITE, FECHA_DESDE, ORIGEN_APLICA_SOBRE, ITEM_ORDEN, PORCENTAJE, CODIGO_APLICA, MONEDA_MONTO) VALUES ('LIM-INV', 'LIM02', '2024-01-01', 1, 2, 0.5, 'RT', 'CLP');

-- Issuers' financial data: equity in M$ per period; the Central Bank's figures changed in 2024.
INSERT INTO YQ_FIN_ESTADO_EMI (EMISOR, FECHA_DESDE, FECHA_HASTA, PATRIMONIO, PATRIMONIO_CON, ACC_SUSCRITAS, DEP_Y_CAP, LH_DE_CREDITO, CUOTAS_SUSCRITAS, MON_PATRIMONIO, GRUPO_EMISOR, MATRIZ, MONTO_CREDITO, NUMERO_CREDITO, PROMEDIO_CREDITO) VALUES ('BCENTRAL', '2023-01-01', '2023-12-31', 5200000000, 5200000000, 0, 0, 0, 0, 'CLP', 'ESTADO', '', 0, 0, 0);
INSERT INTO YQ_FIN_ESTADO_EMI (EMISOR, FECHA_DESDE, FECHA_HASTA, PATRIMONIO, PATRIMONIO_CON, ACC_SUSCRITAS, DEP_Y_CAP, LH_DE_CREDITO, CUOTAS_SUSCRITAS, MON_PATRIMONIO, GRUPO_EMISOR, MATRIZ, MONTO_CREDITO, NUMERO_CREDITO, PROMEDIO_CREDITO) VALUES ('BCENTRAL', '2024-01-01', NULL, 5450000000, 5450000000, 0, 0, 0, 0, 'CLP', 'ESTADO', '', 0, 0, 0);
INSERT INTO YQ_FIN_ESTADO_EMI (EMISOR, FECHA_DESDE, FECHA_HASTA, PATRIMONIO, PATRIMONIO_CON, ACC_SUSCRITAS, DEP_Y_CAP, LH_DE_CREDITO, CUOTAS_SUSCRITAS, MON_PATRIMONIO, GRUPO_EMISOR, MATRIZ, MONTO_CREDITO, NUMERO_CREDITO, PROMEDIO_CREDITO) VALUES ('BESTADO', '2024-01-01', NULL, 3150000000, 3300000000, 0, 41000000000, 120000000, 0, 'CLP', 'ESTADO', '', 1000, 3, 333.33);
INSERT INTO YQ_FIN_ESTADO_EMI (EMISOR, FECHA_DESDE, FECHA_HASTA, PATRIMONIO, PATRIMONIO_CON, ACC_SUSCRITAS, DEP_Y_CAP, LH_DE_CREDITO, CUOTAS_SUSCRITAS, MON_PATRIMONIO, GRUPO_EMISOR, MATRIZ, MONTO_CREDITO, NUMERO_CREDITO, PROMEDIO_CREDITO) VALUES ('CMPC', '2024-01-01', NULL, 7800000000, 8100000000, 2500000000, 0, 0, 0, 'CLP', 'MATTE', '', 0, 0, 0);
