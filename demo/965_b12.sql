-- The loans register of file B12: the code lists its window and loads check, and the right of the
-- demo profile to open it.
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_10_26', 'S', 'S', 'S', 'S');

INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPODEUDOR', 'N', 'Persona natural');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPODEUDOR', 'J', 'Persona jurídica');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('ACT-ECONOM', '202020', 'Asalariado');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('CLASDEUDOR', '1', 'Trabajador dependiente');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('CLASDEUDOR', '2', 'Pensionado');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPPRESTA', '01', 'Consumo');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPPRESTA', '02', 'Comercial');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('PRESTREPRE', 'R', 'Representativo');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('PRESTREPRE', 'N', 'No representativo');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('ORIGPRESTA', 'N', 'Nuevo');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('ORIGPRESTA', 'R', 'Renegociado');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('ORIGPRESTA', 'A', 'Adquirido');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('ORIGPRESTA', 'S', 'Sin origen anterior');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('RIESVENPRE', '200', 'Categoría 200');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('CATRIEADQU', '20', 'Categoría 20');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('CATRIEADQU', '31', 'Categoría 31');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('VENRELAC', 'R', 'Relacionada');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('VENRELAC', 'N', 'No relacionada');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('PERIPACUOT', '01', 'Mensual');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('GARANTIAS', 'GP', 'Garantía personal');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('GARANTIAS', 'SG', 'Sin garantía');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPTASMO', '1', 'Tasa fija');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('COMPREPA', '1', 'Sin comisión');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('COMPREPA', '3', 'Otra condición');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('SEGUROS', 'DESGRAVA', 'Desgravamen');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('SEGUROS', 'INVALIDEZ', 'Invalidez');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('SEGUROS', 'CESANTIA', 'Cesantía');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('SEGUROS', 'INCENDIO', 'Incendio');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('SEGUROS', 'TERREMOTO', 'Terremoto');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('SEGUROS', 'OTRO', 'Otro');

-- A consumer loan of a worker of the company in UF, with open credit-life insurance, held as item 1
-- of the purchase 9651 and valued at its own closing of 30 June 2024 (no other process closes that
-- day): two instalments of 8.5 UF due on 15 May and 15 June are unpaid, the one of April was paid.
INSERT INTO YQ_SUP_PRESTAMOS (EMPRESA, CARTERA, CODIGO_PRESTAMO, FECHA_PRESTAMO, FECHA_VENCIMIENTO, TIPO_DEUDOR,
    CODIGO_ACTIVIDAD_ECONOMICA, PRESTAMOS_TRABAJADORES, CLASE_DEUDOR, RUT_DEUDOR, RAZON_SOCIAL_DEUDOR, NOMBRE_DEUDOR,
    PRIMER_APELLIDO_DEUDOR, SEGUNDO_APELLIDO_DEUDOR, PENSIONADO, DESCUENTO_PENSION, MONTO_PENSION, TIPO_PRESTAMO,
    MONTO_ASEGURADO, PRESTAMO_REPRESENTATIVO, ORIGEN_PRESTAMO, FECHA_ORIGINA_RENEGO_ANT, CODIGO_RENEGOCIADO_MAYOR,
    CODIGO_RENEGOCIADO_2_ORDEN, CODIGO_RENEGOCIADO_3_ORDEN, RUT_VENDEDORA_PRESTAMO, CATEGORIA_RIESGO_VENDEDOR,
    PORCENTAJE_PROVISION_VENDEDOR, CATEGORIA_RIESGO_ADQUIRIDO, PORCENTAJE_PROVISION_ADQUIRIDO, CATEGORIA_RIESGO_OTORGADO,
    PORCENTAJE_PROVISION_OTORGADO, VENDEDORA_RELACIONADA, CODIGO_PRESTAMO_ADQUIRIDO, PERIODO_PAGO_CUOTA, GARANTIAS,
    PLAZO_GRACIA, TIPO_TASA_MORA, TASA_MORA, COMISION_PREPAGO, OTRO_PREPAGO, FOLIO_INTERNO, ITEM_OMD)
VALUES ('CORDILLERA', 'VIDA01', 'PR2024001', '2024-01-15', '2026-01-15', 'N', '202020', 'SI', '1', '12345678-5',
    'JUAN PEREZ SOTO', 'JUAN', 'PEREZ', 'SOTO', 'N', 'N', 0, '01', 5000, 'R', 'N', '2024-01-15', 0, 0, 0,
    '76543210-3', '200', 0, '20', 0, '31', 1, 'N', '', '01', 'GP', 0, '1', 3.2, '1', '', '9651', 1);
INSERT INTO YQ_SUP_PRESTAMOS_SEGUROS (EMPRESA, CODIGO_PRESTAMO, SEGURO, FECHA_DESDE, FECHA_HASTA, ASEGURADORA, RUT_ASEGURADORA)
VALUES ('CORDILLERA', 'PR2024001', 'DESGRAVA', '2024-01-15', NULL, 'ASEGURADORA CORDILLERA VIDA', '96571220-8');

INSERT INTO YQ_FIN_TASA_CONVER (Cod_Tasa_Base, Tipo, Periodo_Pago, Anualidad, Base_Porcentual, Tasa_Equiv) VALUES ('TIS360', 'NOMINAL', 12, 'N', 100, NULL);
INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico, Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Fecha_Emision, Fecha_Vencimiento, Valor_Nominal, Tasa_Mercado, Tasa_Emision, Tipo_Nominales, Valor_Invertido_MC, Valor_Invertido_UM, Custodia_Dest)
VALUES ('CORDILLERA', 'C', '9651', 1, 'VIDA01', 'BCU0300130', 'S', 'BCENTRAL', 'BCU', 'BCU0300130', 'UF', '2020-01-01', '2030-01-01', 200, 3.00, 3.00, 'F', 7450000, 199.5, 'DCV');
INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd, Emisor, Instrumento, Serie, Nemotecnico, Moneda_Instrum, Valor_Nominal, Saldo_Insoluto_UM, Saldo_Insoluto_MC, Valor_Pte_MC_Cpa, Valor_Pte_MC_Mdo)
VALUES ('2024-06-30', 'CORDILLERA', 'VIDA01', 'C', '9651', 1, 'BCENTRAL', 'BCU', 'BCU0300130', 'BCU0300130', 'UF', 200, 180.25, 6901234.56, 6950400.7, 6950400.7);
INSERT INTO YQ_RES_PROVISION (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd, PROVISION_MC)
VALUES ('2024-06-30', 'CORDILLERA', 'VIDA01', 'C', '9651', 1, 125000);
INSERT INTO YQ_TES_EGRING (Empresa, Transaccion, Transaccion_Omd, Folio_Interno_Omd, Item_Omd, Fecha_Mov, Fecha_Pago, Monto_UM_Movimiento)
VALUES ('CORDILLERA', 'VCTO', 'C', '9651', 1, '2024-04-15', '2024-04-15', 8.5);
INSERT INTO YQ_TES_EGRING (Empresa, Transaccion, Transaccion_Omd, Folio_Interno_Omd, Item_Omd, Fecha_Mov, Fecha_Pago, Monto_UM_Movimiento)
VALUES ('CORDILLERA', 'VCTO', 'C', '9651', 1, '2024-05-15', NULL, 8.5);
INSERT INTO YQ_TES_EGRING (Empresa, Transaccion, Transaccion_Omd, Folio_Interno_Omd, Item_Omd, Fecha_Mov, Fecha_Pago, Monto_UM_Movimiento)
VALUES ('CORDILLERA', 'VCTO', 'C', '9651', 1, '2024-06-15', NULL, 8.5);
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_50_B12', 'S', 'S', 'S', 'S');
