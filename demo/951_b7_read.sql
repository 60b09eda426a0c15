-- The B7 read step on the demo closing of 28 June 2024: a dollar forward bought from BancoEstado on
-- 3 June for 27 August (60 days after the closing, valued at the spot plus the risk vendor's forward
-- points) that the forward valuation values, and the synthetic instrument and method the valuation
-- of such a contract asks for.

INSERT INTO YQ_FIN_INSTRUM (Cod_Instrumento, Nom_Instrumento, Tipo_Instrumento, Tip_Tas_Valor_PAR, Tip_Tas_Valor_PTE, SI_NO_DESCRIPTOR, COD_CALC_PAR_INS, COD_CALC_PTE_INS)
VALUES ('FW-USD-CLP', 'Forward Dólar / Peso (contratos)', 'FW', 'TIR', 'TIR', 'N', NULL, NULL);
INSERT INTO YQ_FIN_MET_VALUAC (Proceso, Transaccion, Cartera, Pais, Serie, Instrumento, Emisor, Motivo, Moneda_Instrum, Fecha_Desde, Fecha_Hasta, TIPO_VALUAC, FORMULA_PTE, BASE_PRECIO, MON_IND, ORIGEN, TASA_BASE_TABDESARR, CODIGO_FORMULA_TABDESARR)
VALUES ('MERCADO', NULL, NULL, NULL, NULL, 'FW-USD-CLP', NULL, NULL, NULL, '2020-01-01', NULL, 'FW TC+FX', NULL, NULL, NULL, 'VALORIZA', NULL, NULL);

INSERT INTO YQ_TRA_FWD (Empresa, Transaccion, Folio_Interno, Cartera, Fecha_Operacion, Contraparte, Moneda_Origen, Moneda_Conversion, Fecha_Vcto, Fecha_de_Pago, Monto_Ope_UM, Monto_Ope_MC, Tipo_Cambio_FWD, Monto_Ope_UM_Indice, Monto_Ope_MC_Indice, Tipo_Cambio_FWD_Indice, Observacion)
VALUES ('CORDILLERA', 'FWDC', '9604', 'VIDA01', '2024-06-03', 'BESTADO', 'USD', 'CLP', '2024-08-27', '2024-08-27', 1000000, 940000000, 940, 0, 0, 0, 'Cobertura de cupones en dólares');
INSERT INTO YQ_TRA_OMD_MOTIVO (Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde, Fecha_Hasta, Cod_Motivo) VALUES ('CORDILLERA', 'FWDC', '9604', 1, '2024-06-03', NULL, 'COBERTURA');

-- What the read step reports of the forward: where its figures come from, the supervisor's codes of
-- its transaction and motive, and the kind of counterparty BancoEstado is with its framework
-- agreement.
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('1835-IFRS', 'ORIGEN', 'VALORIZA');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SVS-1835', 'TRANSAC', 'FWDC', '2000-01-01', NULL, 'C');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SVS-1835', 'MOTIVO', 'COBERTURA', '2000-01-01', NULL, 'VR');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('TIPCONPART', 'IDENTIDAD', 'BESTADO', '2000-01-01', NULL, 'BA');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SIID-MARCO', 'IDENTIDAD', 'BESTADO', '2000-01-01', NULL, 'CCGG');
