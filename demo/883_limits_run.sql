-- The limits calculation window in the demo profile (from the limits and the Argentina menus),
-- and three more groups of the demo limits process under one limit: the Central Bank bonds from
-- the valuation results of the closing, the same bonds as written in the file-B1 work table (once
-- the B1 read step has run) and the forwards as a transaction group, so that a run over the
-- closing of 28 June 2024 reaches the valuation, file and derivative builders. A bond that both
-- bond groups select counts once.
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_90_01', 'S', 'S', 'S', 'S');
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_60_05', 'S', 'S', 'S', 'S');

INSERT INTO YQ_SUP_251_RTPR (Codigo_RTPR, Descripcion, Descripcion2, Clasif_251, Nodo, Nacion, Fecha_Desde, Fecha_Hasta, Tipo_Grupo)
VALUES ('B1ESTADO', 'Bonos del Banco Central según archivo B1', '', '', 0, ' ', '2024-01-01', NULL, 'INSTRUMENT');
INSERT INTO YQ_SUP_251_RTPR (Codigo_RTPR, Descripcion, Descripcion2, Clasif_251, Nodo, Nacion, Fecha_Desde, Fecha_Hasta, Tipo_Grupo)
VALUES ('DERIVADOS', 'Contratos forward', '', '', 0, ' ', '2024-01-01', NULL, 'TRANSACCIO');
INSERT INTO YQ_SUP_251_RTPR (Codigo_RTPR, Descripcion, Descripcion2, Clasif_251, Nodo, Nacion, Fecha_Desde, Fecha_Hasta, Tipo_Grupo)
VALUES ('BCVALOR', 'Bonos del Banco Central valorizados al cierre', '', '', 0, ' ', '2024-01-01', NULL, 'INSTRUMENT');
INSERT INTO YQ_SUP_251_RTPR_DET (CODIGO_RTPR, Fecha_Desde, Instrumento, Clasif_Riesgo, Operacion, Incluye_Sin_Clasif, Incluye_No_Elegibles, Nodo, Nodo_Excluye, Nodo_Emisor, PORCENTAJE_MAX, MESES)
VALUES ('BCVALOR', '2024-01-01', 'BCU', '', '', 'N', 'N', 0, 0, 0, 0, 0);
INSERT INTO YQ_SUP_251_RTPR_DET (CODIGO_RTPR, Fecha_Desde, Instrumento, Clasif_Riesgo, Operacion, Incluye_Sin_Clasif, Incluye_No_Elegibles, Nodo, Nodo_Excluye, Nodo_Emisor, origen_posicion, PORCENTAJE_MAX, MESES)
VALUES ('B1ESTADO', '2024-01-01', 'BCU', '', '', 'N', 'N', 0, 0, 0, 'B1', 0, 0);
INSERT INTO YQ_SUP_251_RTPR_DET (CODIGO_RTPR, Fecha_Desde, Instrumento, Clasif_Riesgo, Operacion, Incluye_Sin_Clasif, Incluye_No_Elegibles, Nodo, Nodo_Excluye, Nodo_Emisor, PORCENTAJE_MAX, MESES)
VALUES ('DERIVADOS', '2024-01-01', 'FORWARD', '', '', 'N', 'N', 0, 0, 0, 0, 0);
-- LIM04: the Central Bank bonds and the forwards, at most 50% of the portfolio.
INSERT INTO YQ_SUP_251_LIM (Proceso, Codigo_Limite, Descripcion, Clasif_Cartera, Nodo, Tipo_Limite, Relacion_Cia, Suma_Inversion, Codigo_Porcentaje, Codigo_Porcentaje_Min, Porc_Codigo_Limite, Tipo_Def_Limite, Porcentaje, Porcentaje_Min, Porcentaje_Cia, TipoClasif_Emisor, Tipo_Reserva, Valor_Comparacion, Moneda, Fecha_Desde, Fecha_Hasta)
VALUES ('LIM-INV', 'LIM04', 'BONOS B1 Y FORWARDS', '', 0, 'GRUPO', '', 'EMIINSTRUM', 'VP', 'VP', '', 'PORCENTAJE', 50, 0, 0, '', '', '', '', '2024-01-01', NULL);
INSERT INTO YQ_SUP_251_LIM_DET (Proceso, Codigo_Limite, Fecha_Desde, Codigo_RTPR, Sin_Pres_Bursatil, Clasif_Riesgo, Operacion, Presencia_Bursatil, Aplica_Equiv, Incluye_Sin_Clasif, Clasif_251, Nodo, Nacion, Emisor, Operador_Motivo, Motivo, Operador_Duration, Duration, Anos_Vcto, Fecha_Ref_Vcto, Operador_Plazo, Clasificadora_Riesgo, Estrategia)
VALUES ('LIM-INV', 'LIM04', '2024-01-01', 'B1ESTADO', ' ', '', '', 0, ' ', ' ', '', 0, ' ', 'BCENTRAL', '', '', '', 0, 0, '', '', '', '');
INSERT INTO YQ_SUP_251_LIM_DET (Proceso, Codigo_Limite, Fecha_Desde, Codigo_RTPR, Sin_Pres_Bursatil, Clasif_Riesgo, Operacion, Presencia_Bursatil, Aplica_Equiv, Incluye_Sin_Clasif, Clasif_251, Nodo, Nacion, Emisor, Operador_Motivo, Motivo, Operador_Duration, Duration, Anos_Vcto, Fecha_Ref_Vcto, Operador_Plazo, Clasificadora_Riesgo, Estrategia)
VALUES ('LIM-INV', 'LIM04', '2024-01-01', 'BCVALOR', ' ', '', '', 0, ' ', ' ', '', 0, ' ', '', '', '', '', 0, 0, '', '', '', '');
INSERT INTO YQ_SUP_251_LIM_DET (Proceso, Codigo_Limite, Fecha_Desde, Codigo_RTPR, Sin_Pres_Bursatil, Clasif_Riesgo, Operacion, Presencia_Bursatil, Aplica_Equiv, Incluye_Sin_Clasif, Clasif_251, Nodo, Nacion, Emisor, Operador_Motivo, Motivo, Operador_Duration, Duration, Anos_Vcto, Fecha_Ref_Vcto, Operador_Plazo, Clasificadora_Riesgo, Estrategia)
VALUES ('LIM-INV', 'LIM04', '2024-01-01', 'DERIVADOS', ' ', '', '', 0, ' ', ' ', '', 0, ' ', '', '', '', '', 0, 0, '', '', '', '');
