-- The derivative positions of the demo closing of 28 June 2024 in the Vida portfolio, one register of
-- each of the option, currency-forward and rate-forward types, and what their entry dialogs check:
-- the instruments, the supervisor's codes (process SUPER) of instruments, currencies, the country and
-- an option's underlying ticker, and the relation and reserve-backing codes.
INSERT INTO YQ_FIN_INSTRUM (Cod_Instrumento, Nom_Instrumento, Tipo_Instrumento, Tip_Tas_Valor_PAR, Tip_Tas_Valor_PTE, SI_NO_DESCRIPTOR)
VALUES ('OPC', 'Opciones', 'DE', NULL, NULL, 'N');
INSERT INTO YQ_FIN_INSTRUM (Cod_Instrumento, Nom_Instrumento, Tipo_Instrumento, Tip_Tas_Valor_PAR, Tip_Tas_Valor_PTE, SI_NO_DESCRIPTOR)
VALUES ('FWM', 'Forwards y Futuros de Moneda', 'DE', NULL, NULL, 'N');
INSERT INTO YQ_FIN_INSTRUM (Cod_Instrumento, Nom_Instrumento, Tipo_Instrumento, Tip_Tas_Valor_PAR, Tip_Tas_Valor_PTE, SI_NO_DESCRIPTOR)
VALUES ('FWT', 'Forwards y Futuros de Tasa', 'DE', NULL, NULL, 'N');

INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SUPER', 'INSTRUM', 'OPC', '2000-01-01', NULL, 'OPC');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SUPER', 'INSTRUM', 'FWM', '2000-01-01', NULL, 'FWD');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SUPER', 'INSTRUM', 'FWT', '2000-01-01', NULL, 'FWT');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SUPER', 'MONEDA', 'CLP', '2000-01-01', NULL, '$$');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SUPER', 'MONEDA', 'USD', '2000-01-01', NULL, 'US$');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SUPER', 'MONEDA', 'UF', '2000-01-01', NULL, 'UF');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SUPER', 'PAISES', 'CL', '2000-01-01', NULL, 'CL');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SUPER', 'ISIN', 'SQM-B', '2000-01-01', NULL, 'CLP8716X1082');

INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('RELACION', 'NR', 'No relacionado');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('RELACION', 'RE', 'Relacionado');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('ACTRESERVA', 'RT', 'Respalda reservas técnicas');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('ACTRESERVA', 'NO', 'No respalda reservas');

-- A call on SQM-B shares bought from Banco Estado, a dollar forward and a rate forward.
INSERT INTO YQ_SUP_1743_TIPO2 (Empresa, Cartera, Fecha_Proceso, Instrumento, Folio_Operacion, Item_Operacion, Fecha_Compra, Fecha_Vencimiento, Plazo, Contraparte, Nombre_Contraparte, Nacionalidad, Relacionado, Clasif_Riesgo, Nemotecnico_PosLarga, Nemotecnico_PosCorta, Monto_Activo_PosLarga, Monto_Activo_PosCorta, Nominales, Moneda_Derivado, Precio_Ejercicio, Precio_Spot, Delta_Opcion, Beta_ActivoSub, Nombre_Vertice, Monto_Vertice, Monto_Vertice_UFUS, Monto_Vertice_UF, Monto_Prima_Opcion, Moneda_Prima_opcion, Valor_Mercado, Nro_Contratos, Activo_Reserva_Fondo, Fondo, Nombre_Fondo)
VALUES ('CORDILLERA', 'VIDA01', '2024-06-28', 'OPC', 7001, 1, '2024-04-15', '2024-10-15', 183, 'BESTADO', 'Banco del Estado de Chile', 'CL', 'NR', 'AA', 'SQM-B', '', 450000000, 0, 10000, 'CLP', 46500, 44800, 0.42, 1.1, '180D', 450000000, 12000, 12000, 3500000, 'CLP', 448000000, 10, 'RT', '', 'CARTERA PROPIA');
INSERT INTO YQ_SUP_1743_TIPO3 (Empresa, Cartera, Fecha_Proceso, Instrumento, Folio_Operacion, Item_Operacion, Fecha_Compra, Fecha_Vencimiento, Plazo, Contraparte, Nombre_Contraparte, Nacionalidad, Relacionado, Clasif_Riesgo, Activo_Reserva_Fondo, Fondo, Nombre_Fondo, Activoobj_PosLarga, Activoobj_PosCorta, Monto_Activo_PosLarga, Monto_Activo_PosCorta, Tc_Futuro_Contrato, Tc_Futuro, Tc_Ext_Dolar_Futuro, Tc_Dolar_Futuro, Tc_Dolar_Observado, Monto_Vertice_UFUS, Monto_Vertice_UF)
VALUES ('CORDILLERA', 'VIDA01', '2024-06-28', 'FWM', 7101, 1, '2024-05-02', '2024-08-30', 120, 'BESTADO', 'Banco del Estado de Chile', 'CL', 'NR', 'AAA', 'RT', '', 'CARTERA PROPIA', 'USD', 'CLP', 1000000, 935000000, 935, 941.2, 1, 941.2, 944.34, 26100, 25200);
INSERT INTO YQ_SUP_1743_TIPO3 (Empresa, Cartera, Fecha_Proceso, Instrumento, Folio_Operacion, Item_Operacion, Fecha_Compra, Fecha_Vencimiento, Plazo, Contraparte, Nombre_Contraparte, Nacionalidad, Relacionado, Clasif_Riesgo, Activo_Reserva_Fondo, Fondo, Nombre_Fondo, Activoobj_PosLarga, Activoobj_PosCorta, Monto_Activo_PosLarga, Monto_Activo_PosCorta, Tc_Futuro_Contrato, Tc_Futuro, Tc_Ext_Dolar_Futuro, Tc_Dolar_Futuro, Tc_Dolar_Observado, Monto_Vertice_UFUS, Monto_Vertice_UF)
VALUES ('CORDILLERA', 'VIDA01', '2024-06-28', 'FWM', 7102, 1, '2024-06-10', '2024-12-10', 183, 'BCENTRAL', 'Banco Central de Chile', 'CL', 'NR', 'AAA', 'RT', '', 'CARTERA PROPIA', 'UF', 'CLP', 50000, 1875000000, 37500, 37620, 1, 946.8, 944.34, 0, 50000);
INSERT INTO YQ_SUP_1743_TIPO4 (Empresa, Cartera, Fecha_Proceso, Instrumento, Folio_Operacion, Item_Operacion, Fecha_Compra, Fecha_Vencimiento, Plazo, Contraparte, Nombre_Contraparte, Nacionalidad, Relacionado, Clasif_Riesgo, Activo_Reserva_Fondo, Fondo, Nombre_Fondo, Activo_Objeto, Monto_Activo_Objeto, Moneda, Tasa_Futuro_Contrato, Tasa_Futuro, Tc_Ext_Dolar_Futuro, Tc_Dolar_Observado, Vertice, Monto_Vertice, Monto_Vertice_UFUS, Monto_Vertice_UF)
VALUES ('CORDILLERA', 'VIDA01', '2024-06-28', 'FWT', 7201, 1, '2024-03-20', '2025-03-20', 365, 'BCENTRAL', 'Banco Central de Chile', 'CL', 'NR', 'AAA', 'RT', '', '', 'BCU0300325', 20000, 'UF', 'TAB 5,10%', '4,95%', 1, 944.34, '1A', 750000000, 20000, 20000);
