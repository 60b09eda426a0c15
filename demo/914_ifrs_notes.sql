-- IFRS notes 48.4 (investment inventory) and 11 (single-investment-account insurance) over the
-- closing of 31 May 2023, a date of their own. VIDA01 holds a Central Bank bond (trading motive,
-- valued at market by its own rule), a mortgage bond that no node places (an error row) and a share
-- at price level 2; CUI01 holds a time deposit at amortised cost. The Circular 1835 work tables of
-- the date add other investments (B6) and two properties (B4); the note's tests add a forward
-- (B7), mortgage loans and policy advances (B8), as the registers of those files keep whole sets.
-- For note 11 the fund-type classification FONDOS11 puts VIDA01 on the
-- company's side and CUI01 on the insured's.
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_70_48', 'S', 'S', 'S', 'S');
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_70_11', 'S', 'S', 'S', 'S');

-- Note 48.4: the fixed node numbers of the registers' rows are lines of the classification.
INSERT INTO YQ_SYS_CLASIFICA (Codigo_Objeto, Descripcion_Objeto) VALUES ('INV484', 'Nota 48.4 Inventario de inversiones');
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('INV484', 1, 0, 'Inventario de inversiones', 1, 1);
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('INV484', 2, 1, '01 Instrumentos del Estado', 1, 2);
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('INV484', 3, 1, '02 Instrumentos bancarios', 2, 2);
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('INV484', 5, 3, '02.1 Depósitos a plazo', 1, 3);
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('INV484', 4, 1, '03 Acciones', 3, 2);
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('INV484', 14, 1, '04 Mutuos hipotecarios', 4, 2);
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('INV484', 15, 1, '05 Bienes raíces', 5, 2);
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('INV484', 16, 15, '05.1 Bienes raíces no habitacionales de uso propio', 1, 3);
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('INV484', 17, 15, '05.2 Bienes raíces no habitacionales arrendados', 2, 3);
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('INV484', 18, 15, '05.3 Bienes raíces habitacionales', 3, 3);
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('INV484', 36, 1, '06 Subtotal inversiones financieras e inmobiliarias', 6, 2);
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('INV484', 20, 1, '07 Avance a tenedores de pólizas', 7, 2);
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('INV484', 27, 1, '08 Cuentas corrientes', 8, 2);
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('INV484', 29, 1, '09 Otras inversiones y derivados', 9, 2);
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('INV484', 37, 1, '10 Subtotal otras inversiones', 10, 2);
INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('CORDILLERA', 'INSTRUM', 'BCU', 'INV484', 2);
INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('CORDILLERA', 'INSTRUM', 'DPF', 'INV484', 5);
INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('CORDILLERA', 'INSTRUM', 'ACC', 'INV484', 4);
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('INVENTARIO', 'FECHACIERR', '31/05/2023');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('INVENTARIO', 'CLASIFICA', 'INV484');

-- Note 11: its lines, and the side of each portfolio.
INSERT INTO YQ_SYS_CLASIFICA (Codigo_Objeto, Descripcion_Objeto) VALUES ('NOTA11', 'Nota 11 Inversiones CUI');
INSERT INTO YQ_SYS_CLASIFICA (Codigo_Objeto, Descripcion_Objeto) VALUES ('FONDOS11', 'Tipos de fondo (Nota 11)');
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('NOTA11', 1, 0, 'Inversiones CUI', 1, 1);
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('NOTA11', 2, 1, '1 Renta fija', 1, 2);
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('NOTA11', 3, 2, '1.1 Instrumentos nacionales', 1, 3);
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('NOTA11', 6, 3, '1.1.1 Banco Central', 1, 4);
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('NOTA11', 7, 3, '1.1.2 Depósitos a plazo', 2, 4);
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('NOTA11', 4, 1, '2 Renta variable', 2, 2);
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('NOTA11', 8, 4, '2.1 Acciones', 1, 3);
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('NOTA11', 9, 1, '3 Otras inversiones', 3, 2);
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('NOTA11', 10, 9, '3.1 Cuentas corrientes', 1, 3);
INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('CORDILLERA', 'INSTRUM', 'BCU', 'NOTA11', 6);
INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('CORDILLERA', 'INSTRUM', 'DPF', 'NOTA11', 7);
INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('CORDILLERA', 'INSTRUM', 'ACC', 'NOTA11', 8);
INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('CORDILLERA', 'INSTRUM', 'CT', 'NOTA11', 10);
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('FONDOS11', 1, 0, 'Tipos de fondo', 1, 1);
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('FONDOS11', 2, 1, 'Fondos de la compañía', 1, 2);
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('FONDOS11', 3, 1, 'Fondos de los asegurados', 2, 2);
INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('CORDILLERA', 'CARTERA', 'VIDA01', 'FONDOS11', 2);
INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('CORDILLERA', 'CARTERA', 'CUI01', 'FONDOS11', 3);
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('FONDOS11', '2', 'N');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('FONDOS11', '3', 'S');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('CUI', 'FECHACIERR', '31/05/2023');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('CUI', 'CLASIFICA', 'NOTA11');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('CUI', 'NIVEL1', 'NIVEL1');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('CUI', 'NIVEL2', 'NIVEL2');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('CUI', 'NIVEL3', 'NIVEL3');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('CUI', 'TIPOFONDO', 'FONDOS11');

-- The trading motive of VIDA01 is valued at market during the month of the closing.
INSERT INTO YQ_SUP_VALUAC (Proceso, Empresa, Cartera, Pais, Emisor, Instrumento, Serie, Motivo, Valorizacion, Fecha_Desde, Fecha_Hasta)
VALUES ('SVS', 'CORDILLERA', 'VIDA01', '', '', '', '', 'NEGOC', 'MERCADO', '2023-05-01', '2023-05-31');
INSERT INTO YQ_TRA_OMD_MOTIVO (Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde, Fecha_Hasta, Cod_Motivo)
VALUES ('CORDILLERA', 'CRF', '48101', 1, '2023-01-01', NULL, 'NEGOC');

INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd, Fecha_Operacion, Emisor, Instrumento, Serie, Nemotecnico, Moneda_Instrum, Fecha_Vcto, Valor_Nominal, Valor_Pte_MC_Cpa, Valor_Pte_MC_Mdo, Comprometido, Motivo_Inv, Tipo_Tasa_Precio_Mdo)
VALUES ('2023-05-31', 'CORDILLERA', 'VIDA01', 'CRF', '48101', 1, '2023-01-10', 'BCENTRAL', 'BCU', 'BCU0300130', 'BCU0300130', 'UF', '2030-01-01', 3000, 100000000, 102500000, 'T', 'NEGOC', 'NIVEL1');
INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd, Fecha_Operacion, Emisor, Instrumento, Serie, Nemotecnico, Moneda_Instrum, Fecha_Vcto, Valor_Nominal, Valor_Pte_MC_Cpa, Valor_Pte_MC_Mdo, Comprometido, Motivo_Inv, Tipo_Tasa_Precio_Mdo)
VALUES ('2023-05-31', 'CORDILLERA', 'CUI01', 'CRF', '48102', 1, '2023-03-01', 'BESTADO', 'DPF', 'FNBES-48', 'FNBES-48', 'CLP', '2023-09-01', 50000000, 50000000, 50400000, 'T', NULL, 'NIVEL2');
INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd, Fecha_Operacion, Emisor, Instrumento, Serie, Nemotecnico, Moneda_Instrum, Fecha_Vcto, Valor_Nominal, Valor_Pte_MC_Cpa, Valor_Pte_MC_Mdo, Comprometido, Motivo_Inv, Tipo_Tasa_Precio_Mdo)
VALUES ('2023-05-31', 'CORDILLERA', 'VIDA01', 'CRF', '48103', 1, '2023-02-15', 'BESTADO', 'LH', 'A', 'LHBES-A', 'UF', '2035-03-01', 500, 17000000, 17200000, 'T', NULL, 'NIVEL2');

INSERT INTO YQ_FIN_NEM_RVARI (Codigo_Nemotecnico, Fecha_Desde, Fecha_Hasta, Codigo_Identidad, Codigo_Instrumento, Serie, Sector, Pais, Run, Moneda, Descripcion)
VALUES ('CCU48', '2000-01-01', NULL, 'SQM', 'ACC', 'UNICA', 'CONSUMO', 'CL', NULL, 'CLP', 'Acción de la nota 48.4');
INSERT INTO YQ_FIN_PRECIOS (Nemotecnico, Tipo_Precio, Fecha_Precio, Tipo, Precio, Moneda) VALUES ('CCU48', 'SUPER', '2023-05-31', 'NIVEL2', 5000, 'CLP');
INSERT INTO YQ_RES_VALORIZA_RV (Empresa, Cartera, Fecha_Cierre, Transaccion, Nemotecnico, Instrumento, Serie, Comprometido, Cantidad, Total_Final, COSTO_CORREGIDO, Folio_Interno, Item_Omd)
VALUES ('CORDILLERA', 'VIDA01', '2023-05-31', 'ARV', 'CCU48', 'ACC', 'UNICA', 'T', 4000, 20000000, 18000000, '48201', 1);

-- The Circular 1835 work rows of the closing (amounts of B4 and B6 in thousands of pesos).
INSERT INTO YQ_SUP_1835_B6 (EMPRESA, CARTERA, FECHA_PROCESO, TIPO_INVERSION, NEMOTECNICO, VALOR_MERCADO, VALOR_FINAL)
VALUES ('CORDILLERA', 'VIDA01', '2023-05-31', 'ATP', '', 1234.5, 1234.5);
INSERT INTO YQ_SUP_1835_B6 (EMPRESA, CARTERA, FECHA_PROCESO, TIPO_INVERSION, NEMOTECNICO, VALOR_MERCADO, VALOR_FINAL)
VALUES ('CORDILLERA', 'CUI01', '2023-05-31', 'CT', 'CTACTE-48', 3000000, 3000);
INSERT INTO YQ_SUP_1835_B4 (Empresa, Cartera, Fecha_Proceso, Rol, Folio_Interno, Item_Omd, Transaccion, Tipo_Inmueble, Destino, Uso, Tipo_Instrumento, Tipo_Instrumento_txt, Nemotecnico_txt, Valor_Final)
VALUES ('CORDILLERA', 'VIDA01', '2023-05-31', '48-001', '48401', 1, 'CBR', 'UR', 'NH', 'P', 'BRP', 'BRP', 'OFICINA-48', 80000);
INSERT INTO YQ_SUP_1835_B4 (Empresa, Cartera, Fecha_Proceso, Rol, Folio_Interno, Item_Omd, Transaccion, Tipo_Inmueble, Destino, Uso, Tipo_Instrumento, Tipo_Instrumento_txt, Nemotecnico_txt, Valor_Final)
VALUES ('CORDILLERA', 'VIDA01', '2023-05-31', '48-002', '48402', 1, 'CBR', 'UR', 'NH', 'L', 'BRA', 'BRA', 'LOCAL-48', 40000);
