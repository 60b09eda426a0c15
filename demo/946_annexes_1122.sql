-- Annexes 2 and 3 of Circular 1122 and the VaR annex files, on the annexes' own closing of
-- 29 November 2024 (see 945_annexes_1122.sql): the VIDA01 bond of the pension institute (a
-- non-serialized holding, Annex 2) and its three shares (Annex 3) valued that day, and the supervisor's
-- codes they need in force that day only. The VaR files write the operations that the VaR selection
-- of file B1 chose for the date; the demo chooses none that day.

INSERT INTO YQ_RES_MERCADO (Fecha_Cierre,Empresa,Cartera,Transaccion,Folio_Interno,Item_Omd,Valor_Pte_UM_Cpa,Valor_Pte_MC_Cpa,Valor_Nominal,Tasa_Compra,Emisor,Instrumento,Serie,Nemotecnico,Moneda_Instrum,Tasa_Mercado_Mdo,Valor_Pte_MC_Mdo,Comprometido,Valor_Par_MC,Motivo_Inv,Fecha_Emision,Fecha_Vcto,Valor_Pte_UM_Mdo,Duration,Clasif_Riesgo,Duration_Mod_Tasa_Emi,Cupones_Impagos,Valor_Par_UM,Saldo_Insoluto,Saldo_Insoluto_UM,Valor_Final_SVS_UM,Valor_Final_SVS_MC,Por_Valor_Par_Cpa,Tipo_Tasa_Precio_Mdo,Origen_Mdo,Tipo_Valuac_Mdo,Plazo_al_Vcto,Tasa_Emision,Tasa_Mercado,Fecha_Operacion,Duration_Mod,Convexidad,Diferencia,Valor_Pte_MC_I_Cpa,Valor_Pte_MC_I_Mer,Factor_Riesgo,Valorizacion_Mixta,Precio_Mixto,Fecha_Last_Cierre,Valorizacion_Mixta_UM,Custodia,Duration_Tasa_Emi,Saldo_Insoluto_MC,Tipo_Tasa_Precio_Cpa,Origen_Cpa,Tipo_Valuac_Cpa,Formula_Pte_Cpa,Formula_Pte_Mdo,Tipo_Tasa_Precio_Mix,Origen_Mix,Tipo_Valuac_Mix,Formula_Pte_Mix,Tipo_Clasif_Riesgo)
SELECT '2024-11-29', Empresa,Cartera,Transaccion,Folio_Interno,Item_Omd,Valor_Pte_UM_Cpa,Valor_Pte_MC_Cpa,Valor_Nominal,Tasa_Compra,Emisor,Instrumento,Serie,Nemotecnico,Moneda_Instrum,Tasa_Mercado_Mdo,Valor_Pte_MC_Mdo,Comprometido,Valor_Par_MC,Motivo_Inv,Fecha_Emision,Fecha_Vcto,Valor_Pte_UM_Mdo,Duration,Clasif_Riesgo,Duration_Mod_Tasa_Emi,Cupones_Impagos,Valor_Par_UM,Saldo_Insoluto,Saldo_Insoluto_UM,Valor_Final_SVS_UM,Valor_Final_SVS_MC,Por_Valor_Par_Cpa,Tipo_Tasa_Precio_Mdo,Origen_Mdo,Tipo_Valuac_Mdo,Plazo_al_Vcto,Tasa_Emision,Tasa_Mercado,Fecha_Operacion,Duration_Mod,Convexidad,Diferencia,Valor_Pte_MC_I_Cpa,Valor_Pte_MC_I_Mer,Factor_Riesgo,Valorizacion_Mixta,Precio_Mixto,Fecha_Last_Cierre,Valorizacion_Mixta_UM,Custodia,Duration_Tasa_Emi,Saldo_Insoluto_MC,Tipo_Tasa_Precio_Cpa,Origen_Cpa,Tipo_Valuac_Cpa,Formula_Pte_Cpa,Formula_Pte_Mdo,Tipo_Tasa_Precio_Mix,Origen_Mix,Tipo_Valuac_Mix,Formula_Pte_Mix,Tipo_Clasif_Riesgo
  FROM YQ_RES_MERCADO WHERE Fecha_Cierre = '2024-06-28' AND Empresa = 'CORDILLERA' AND Cartera = 'VIDA01'
   AND Folio_Interno = '8507';

INSERT INTO YQ_RES_VALORIZA_RV
SELECT Empresa, Cartera, '2024-11-29', Transaccion, Nemotecnico, Instrumento, Serie, Comprometido, Cantidad, PRESENCIA_BUR,
       Valor_Libro, Valor_Super, Valor_Mercado_MC, Provision, Total_Final, Precio_prom_cpa, COSTO_CORREGIDO, Precio_Mdo,
       Moneda_Precio_Mdo, Valor_Mercado, CLASIF_RIESGO, Folio_Interno, Item_Omd, Dif_Tipo_Cambio, Corr_Mon, Dif_Precio, Precio
  FROM YQ_RES_VALORIZA_RV WHERE Fecha_Cierre = '2024-06-28' AND Empresa = 'CORDILLERA' AND Cartera = 'VIDA01'
   AND Instrumento = 'ACC';

INSERT INTO YQ_TRA_OMD_MOTIVO (Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde, Fecha_Hasta, Cod_Motivo, Cartera) VALUES
 ('CORDILLERA', 'CRF', '8507', 1, '2024-11-29', '2024-11-29', 'PI', 'VIDA01');

INSERT INTO YQ_SUP_251_RTPR_DET (Instrumento, CODIGO_RTPR, Fecha_Desde) VALUES ('BR', 'RF1122U', '2024-11-29');

-- Supervisor codes of that day: the bond's instrument, type and account; the shares' instrument;
-- the VaR report's instrument types.
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES
 ('SUPER', 'INSTRUM', 'BR', '2024-11-29', '2024-11-29', 'BR'),
 ('SUPER', 'INST_SVSGE', 'BR', '2024-11-29', '2024-11-29', '23'),
 ('SUPER', 'CTAFECUUNI', 'RF1122U', '2024-11-29', '2024-11-29', '5113040'),
 ('SUPER', 'INSTRUM', 'ACC', '2024-11-29', '2024-11-29', 'ACC'),
 ('SUPERVAR', 'INSTRUM', 'BB', '2024-11-29', '2024-11-29', '11'),
 ('SUPERVAR', 'INSTRUM', 'BE', '2024-11-29', '2024-11-29', '12'),
 ('SUPERVAR', 'INSTRUM', 'MH', '2024-11-29', '2024-11-29', '13'),
 ('SUPERVAR', 'INSTRUM', 'BR', '2024-11-29', '2024-11-29', '23'),
 ('SUPERVAR', 'INSTRUM', 'ACC', '2024-11-29', '2024-11-29', '10');

-- Posting of Annex 2 with the chart of Annex 1.
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('ANEXO2', 'TIPCONTAB', 'IFRS'), ('ANEXO2', 'CLASIFICA', 'PLANCTA');
INSERT INTO YQ_CON_ENLACE (Cod_contabilidad, Tipo_operacion, Proceso, Operacion) VALUES ('IFRS', 'T', 'ANEXO2', 'CRF');
INSERT INTO YQ_CON_ENL_INSTRUM (Cod_contabilidad, Tipo_operacion, Proceso, Operacion, Fecha_Desde, Hecho_Econ, Instrumento) VALUES
 ('IFRS', 'T', 'ANEXO2', 'CRF', '2024-01-01', 'AJMERC', 'BR');

-- The windows in the demo profile.
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn) VALUES
 ('INVERSIONES', 'AnexoNro12', 'S', 'S', 'S', 'S'),
 ('INVERSIONES', 'AnexoNro13', 'S', 'S', 'S', 'S'),
 ('INVERSIONES', 'Anexo11', 'S', 'S', 'S', 'S'),
 ('INVERSIONES', 'Anexo21', 'S', 'S', 'S', 'S'),
 ('INVERSIONES', 'Anexo31', 'S', 'S', 'S', 'S');
