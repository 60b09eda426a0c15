-- BancoEstado mortgage letters in UF, issued continuously: a letter has no fixed issue date, its
-- ticker's rule implies it from the purchase date. Series A (ticker LHBESA**, characters 7 and 8
-- rewritten for the current coupon) is issued on the first day of the purchase month and pays 40
-- quarterly coupons; series B (ticker LHBESB &04, the issue year written into characters 9 and 10)
-- is issued every 1 March and pays 20 semiannual coupons, so a letter bought in January or
-- February belongs to the previous year's issue.
INSERT INTO YQ_FIN_INSTRUM (Cod_Instrumento, Nom_Instrumento, Tipo_Instrumento, Tip_Tas_Valor_PAR, Tip_Tas_Valor_PTE, SI_NO_DESCRIPTOR, COD_CALC_PAR_INS, COD_CALC_PTE_INS)
VALUES ('LH', 'Letras Hipotecarias', 'RF', 'TIR', 'TIR', 'S', 'PARFIJA', 'PTEFIJA');

INSERT INTO YQ_FIN_NEM_RFIJA (Codigo_Nemotecnico, Fecha_Vig, Codigo_Identidad, Codigo_Instrumento, Serie, Fecha_Emision, Fecha_Vencimiento, Emision_Implicita, Cupones_Cortados)
VALUES ('LHBESA**', '2015-01-01', 'BESTADO', 'LH', 'A', NULL, NULL, 'S', 0);
INSERT INTO YQ_FIN_NEM_RFIJA (Codigo_Nemotecnico, Fecha_Vig, Codigo_Identidad, Codigo_Instrumento, Serie, Fecha_Emision, Fecha_Vencimiento, Emision_Implicita, Cupones_Cortados)
VALUES ('LHBESB &04', '2015-01-01', 'BESTADO', 'LH', 'B', NULL, NULL, 'S', 0);

INSERT INTO YQ_FIN_DESCRIPTOR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Serie_Bolsa, Fecha_Emision, Tasa_Emision, Tasa_Efectiva, Tasa_Valor_PAR, Tasa_Valor_PTE, Unidad_Mon, Plazo_En_Anos, Tipo_Amortizac, Nro_Cupones, Periodo_Pago, Tipo_Vencimiento, Dia_Vencimiento, Decimal_Ajuste, Tipo_Ajuste, Base_Original, Base_Conversion, Cod_Calc_PAR_D, Cod_Calc_TIR_D, Opcion_Prepago, Fecha_Prepago, Precio_Prepago, Tasa_Flotante, Tipo_Nominales, Fechas_SiNo, Tipo_Pago, Periodo_Gracia)
VALUES ('BESTADO', 'LH', 'A', '2015-01-01', 'LHBESA**', NULL, 4.00, 4.00, 'TIR', 'TIR', 'UF', 10, 'AMORT', 40, 3, 'SD', 1, 4, 'R', 100, 100, 'PARFIJA', 'PTEFIJA', 'N', NULL, NULL, 'N', 'I', 'N', 'NORMAL', 0);
INSERT INTO YQ_FIN_DESCRIPTOR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Serie_Bolsa, Fecha_Emision, Tasa_Emision, Tasa_Efectiva, Tasa_Valor_PAR, Tasa_Valor_PTE, Unidad_Mon, Plazo_En_Anos, Tipo_Amortizac, Nro_Cupones, Periodo_Pago, Tipo_Vencimiento, Dia_Vencimiento, Decimal_Ajuste, Tipo_Ajuste, Base_Original, Base_Conversion, Cod_Calc_PAR_D, Cod_Calc_TIR_D, Opcion_Prepago, Fecha_Prepago, Precio_Prepago, Tasa_Flotante, Tipo_Nominales, Fechas_SiNo, Tipo_Pago, Periodo_Gracia)
VALUES ('BESTADO', 'LH', 'B', '2015-01-01', 'LHBESB &04', NULL, 4.00, 4.00, 'TIR', 'TIR', 'UF', 10, 'BULLET', 20, 6, 'SD', 1, 4, 'R', 100, 100, 'PARFIJA', 'PTEFIJA', 'N', NULL, NULL, 'N', 'I', 'N', 'NORMAL', 0);

INSERT INTO YQ_FIN_NEM_EMI_DEF (Codigo_Nemotecnico, Dia, Mes, Ano, Dia_Refer, Mes_Refer, Ano_Refer, Dia_Ant_Des, Mes_Ant_Des, Ano_Ant_Des)
VALUES ('LHBESA**', 1, NULL, NULL, NULL, 'MES_COMPRA', 'ANO_COMPRA', NULL, 0, 0);
INSERT INTO YQ_FIN_NEM_EMI_DEF (Codigo_Nemotecnico, Dia, Mes, Ano, Dia_Refer, Mes_Refer, Ano_Refer, Dia_Ant_Des, Mes_Ant_Des, Ano_Ant_Des)
VALUES ('LHBESB &04', 1, 3, NULL, NULL, NULL, 'ANO_COMPRA', NULL, NULL, 0);
