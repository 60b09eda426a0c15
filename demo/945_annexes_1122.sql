-- Annex 1 of Circular 1122 and its posting to the books on a closing of its own, 29 November 2024, so
-- that nothing another process reads at the demo's other closings changes: four holdings of
-- VIDA01 valued that day (a bank bond, a corporate bond in UF, a mortgage loan and a leasing
-- contract), their investment motives in force that day only, and the supervisor's codes the
-- annex asks for, in force that day only.

INSERT INTO YQ_RES_MERCADO (Fecha_Cierre,Empresa,Cartera,Transaccion,Folio_Interno,Item_Omd,Valor_Pte_UM_Cpa,Valor_Pte_MC_Cpa,Valor_Nominal,Tasa_Compra,Emisor,Instrumento,Serie,Nemotecnico,Moneda_Instrum,Tasa_Mercado_Mdo,Valor_Pte_MC_Mdo,Comprometido,Valor_Par_MC,Motivo_Inv,Fecha_Emision,Fecha_Vcto,Valor_Pte_UM_Mdo,Duration,Clasif_Riesgo,Duration_Mod_Tasa_Emi,Cupones_Impagos,Valor_Par_UM,Saldo_Insoluto,Saldo_Insoluto_UM,Valor_Final_SVS_UM,Valor_Final_SVS_MC,Por_Valor_Par_Cpa,Tipo_Tasa_Precio_Mdo,Origen_Mdo,Tipo_Valuac_Mdo,Plazo_al_Vcto,Tasa_Emision,Tasa_Mercado,Fecha_Operacion,Duration_Mod,Convexidad,Diferencia,Valor_Pte_MC_I_Cpa,Valor_Pte_MC_I_Mer,Factor_Riesgo,Valorizacion_Mixta,Precio_Mixto,Fecha_Last_Cierre,Valorizacion_Mixta_UM,Custodia,Duration_Tasa_Emi,Saldo_Insoluto_MC,Tipo_Tasa_Precio_Cpa,Origen_Cpa,Tipo_Valuac_Cpa,Formula_Pte_Cpa,Formula_Pte_Mdo,Tipo_Tasa_Precio_Mix,Origen_Mix,Tipo_Valuac_Mix,Formula_Pte_Mix,Tipo_Clasif_Riesgo)
SELECT '2024-11-29', Empresa,Cartera,Transaccion,Folio_Interno,Item_Omd,Valor_Pte_UM_Cpa,Valor_Pte_MC_Cpa,Valor_Nominal,Tasa_Compra,Emisor,Instrumento,Serie,Nemotecnico,Moneda_Instrum,Tasa_Mercado_Mdo,Valor_Pte_MC_Mdo,Comprometido,Valor_Par_MC,Motivo_Inv,Fecha_Emision,Fecha_Vcto,Valor_Pte_UM_Mdo,Duration,Clasif_Riesgo,Duration_Mod_Tasa_Emi,Cupones_Impagos,Valor_Par_UM,Saldo_Insoluto,Saldo_Insoluto_UM,Valor_Final_SVS_UM,Valor_Final_SVS_MC,Por_Valor_Par_Cpa,Tipo_Tasa_Precio_Mdo,Origen_Mdo,Tipo_Valuac_Mdo,Plazo_al_Vcto,Tasa_Emision,Tasa_Mercado,Fecha_Operacion,Duration_Mod,Convexidad,Diferencia,Valor_Pte_MC_I_Cpa,Valor_Pte_MC_I_Mer,Factor_Riesgo,Valorizacion_Mixta,Precio_Mixto,Fecha_Last_Cierre,Valorizacion_Mixta_UM,Custodia,Duration_Tasa_Emi,Saldo_Insoluto_MC,Tipo_Tasa_Precio_Cpa,Origen_Cpa,Tipo_Valuac_Cpa,Formula_Pte_Cpa,Formula_Pte_Mdo,Tipo_Tasa_Precio_Mix,Origen_Mix,Tipo_Valuac_Mix,Formula_Pte_Mix,Tipo_Clasif_Riesgo
  FROM YQ_RES_MERCADO WHERE Fecha_Cierre = '2024-06-28' AND Empresa = 'CORDILLERA' AND Cartera = 'VIDA01'
   AND Folio_Interno IN ('8502', '8503', '8505', '8506');

INSERT INTO YQ_TRA_OMD_MOTIVO (Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde, Fecha_Hasta, Cod_Motivo, Cartera) VALUES
 ('CORDILLERA', 'CRF', '8502', 1, '2024-11-29', '2024-11-29', 'PC', 'VIDA01'),
 ('CORDILLERA', 'CRF', '8503', 1, '2024-11-29', '2024-11-29', 'PI', 'VIDA01'),
 ('CORDILLERA', 'CRF', '8505', 1, '2024-11-29', '2024-11-29', 'PC', 'VIDA01'),
 ('CORDILLERA', 'CRF', '8506', 1, '2024-11-29', '2024-11-29', 'PC', 'VIDA01');

-- The non-serialized instruments the annex reports: mortgage loans and leasing contracts.
INSERT INTO YQ_SUP_1318_EXCP (Proceso, Valor) VALUES ('ANEXO1', 'MH'), ('ANEXO1', 'CLEAS');

-- The FECU account comes from the instrument's RTPR type; the supervisor's instrument types are numbers.
INSERT INTO YQ_SUP_251_RTPR_DET (Instrumento, CODIGO_RTPR, Fecha_Desde) VALUES
 ('BB', 'RF1122', '2024-11-29'), ('BE', 'RF1122', '2024-11-29'), ('MH', 'RF1122', '2024-11-29'),
 ('LE', 'RF1122', '2024-11-29');

INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES
 ('SUPER', 'MON_SVSGEN', 'CLP', '2024-11-29', '2024-11-29', '$$'),
 ('SUPER', 'MON_SVSGEN', 'UF', '2024-11-29', '2024-11-29', 'UF'),
 ('SUPER', 'CTAFECUSER', 'RF1122', '2024-11-29', '2024-11-29', '5113020'),
 ('SUPER', 'INST_SVSGE', 'BB', '2024-11-29', '2024-11-29', '12'),
 ('SUPER', 'INST_SVSGE', 'BE', '2024-11-29', '2024-11-29', '11'),
 ('SUPER', 'INST_SVSGE', 'MH', '2024-11-29', '2024-11-29', '13'),
 ('SUPER', 'INST_SVSGE', 'LE', '2024-11-29', '2024-11-29', '14'),
 ('SUPER', 'INSTRUM', 'BB', '2024-11-29', '2024-11-29', 'BB'),
 ('SUPER', 'INSTRUM', 'BE', '2024-11-29', '2024-11-29', 'BE');

-- Posting: the accounting type and chart of the annex, the market adjustment as an amount code,
-- and one economic event per side of the adjustment, linked by instrument.
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES
 ('TIPCONTAB', 'IFRS', 'Contabilidad IFRS'),
 ('COD-MONTO', 'AJMERC', 'Ajuste a mercado [Ajuste_Mercado]');
INSERT INTO YQ_SYS_CLASIFICA (Codigo_Objeto, Descripcion_Objeto) VALUES ('PLANCTA', 'Plan de cuentas');
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES
 ('PLANCTA', 1, 0, 'Activos', 1, 1),
 ('PLANCTA', 113020, 1, 'Inversiones renta fija a valor razonable', 2, 2),
 ('PLANCTA', 4, 0, 'Resultados', 3, 1),
 ('PLANCTA', 411050, 4, 'Ajuste a mercado de inversiones', 4, 2);
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('ANEXO1', 'TIPCONTAB', 'IFRS'), ('ANEXO1', 'CLASIFICA', 'PLANCTA');
INSERT INTO YQ_CON_H_ECON (Hecho_Econ, Descripcion, Columna_Moneda) VALUES ('AJMERC', 'Ajuste a mercado renta fija', ' ');
INSERT INTO YQ_CON_H_ECON_DET (Hecho_Econ, Codigo, Cuenta, CUENTA_BANCO, Plan_Cuenta, Debe_Haber, Tipo, Codigo_UM, Ajuste, Max_Ajuste, Max_Ajuste_UM) VALUES
 ('AJMERC', 'AJMERC', 113020, 'N', 'PLANCTA', 'D', 'MONTO', '', NULL, 0, 0),
 ('AJMERC', 'AJMERC', 411050, 'N', 'PLANCTA', 'H', 'MONTO', '', 'S', 1, 0);
INSERT INTO YQ_CON_ENLACE (Cod_contabilidad, Tipo_operacion, Proceso, Operacion) VALUES ('IFRS', 'T', 'ANEXO1', 'CRF');
INSERT INTO YQ_CON_ENL_INSTRUM (Cod_contabilidad, Tipo_operacion, Proceso, Operacion, Fecha_Desde, Hecho_Econ, Instrumento) VALUES
 ('IFRS', 'T', 'ANEXO1', 'CRF', '2024-01-01', 'AJMERC', 'BB'),
 ('IFRS', 'T', 'ANEXO1', 'CRF', '2024-01-01', 'AJMERC', 'BE'),
 ('IFRS', 'T', 'ANEXO1', 'CRF', '2024-01-01', 'AJMERC', 'MH'),
 ('IFRS', 'T', 'ANEXO1', 'CRF', '2024-01-01', 'AJMERC', 'LE');

-- The annex window in the demo profile.
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'AnexoNro11', 'S', 'S', 'S', 'S');
