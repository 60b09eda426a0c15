-- The insured's fund accounts of VIDA01 at the year end of 2024: units of the mutual fund CFMRENTA
-- held for the policyholders, classified under FONDOSASEG, the classification the window remembers.
INSERT INTO YQ_SYS_CLASIFICA (Codigo_Objeto, Descripcion_Objeto) VALUES ('FONDOSASEG', 'Fondos de cuentas de los asegurados');
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('FONDOSASEG', 1, 0, 'Fondos de los asegurados', 1, 1);
INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('CORDILLERA', 'NEMO', 'CFMRENTA', 'FONDOSASEG', 1);
INSERT INTO YQ_RES_VALORIZA_RV (Empresa, Cartera, Fecha_Cierre, Transaccion, Nemotecnico, Instrumento, Serie, Cantidad, Precio_Mdo, Total_Final, Moneda_Precio_Mdo)
VALUES ('CORDILLERA', 'VIDA01', '2024-12-31', 'CRV', 'CFMRENTA', 'CFM', 'A', 1000, 1550, 1550000, 'CLP');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('NOTA13', 'CLASIFICA', 'FONDOSASEG');

-- The Argentine branch's net equity at its closing of 31 January 2025, which the head office's
-- limits on issuers are measured against. Dated at that closing so that no earlier run of the
-- company finds a newer balance than its own.
INSERT INTO YQ_FIN_BALANCE (Codigo_Identidad, codigo_cartera, Fecha_Cierre, Neto)
VALUES ('CORDILLERA', 'ARGVIDA01', '2025-01-31', 9500000000);
