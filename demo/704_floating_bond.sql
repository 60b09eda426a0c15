-- A BancoEstado floating-rate bond in pesos: six semiannual coupons at TAB 30 days plus 0.50 %,
-- fixed two business days before each period starts; the capital is repaid in halves with the
-- last two coupons. The interest of each coupon comes from the rate, not from these rows.
INSERT INTO YQ_FIN_NEM_RFIJA (Codigo_Nemotecnico, Fecha_Vig, Codigo_Identidad, Codigo_Instrumento, Serie, Fecha_Emision, Fecha_Vencimiento, Emision_Implicita, Cupones_Cortados)
VALUES ('BEST-F', '2023-03-01', 'BESTADO', 'BB', 'F', '2023-03-01', '2026-03-01', 'N', 0);

INSERT INTO YQ_FIN_DESCRIPTOR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Serie_Bolsa, Fecha_Emision, Tasa_Emision, Tasa_Efectiva, Tasa_Valor_PAR, Tasa_Valor_PTE, Unidad_Mon, Plazo_En_Anos, Tipo_Amortizac, Nro_Cupones, Periodo_Pago, Tipo_Vencimiento, Dia_Vencimiento, Decimal_Ajuste, Tipo_Ajuste, Base_Original, Base_Conversion, Cod_Calc_PAR_D, Cod_Calc_TIR_D, Opcion_Prepago, Fecha_Prepago, Precio_Prepago, Tasa_Flotante, Tipo_Nominales, Fechas_SiNo, Tipo_Pago, Periodo_Gracia)
VALUES ('BESTADO', 'BB', 'F', '2023-03-01', 'BEST-F', '2023-03-01', 0.50, 0.50, 'TIR', 'TIR', 'CLP', 3, 'AMORT', 6, 6, 'SD', 1, 4, 'R', 1000000, 1000000, 'PARFIJA', 'PTEFIJA', 'N', NULL, NULL, 'S', 'I', 'N', 'NORMAL', 0);

INSERT INTO YQ_FIN_DEF_DESFLOT (Codigo_Identidad, Codigo_Instrumento, Serie, Fecha_Vig, Tipo_Tasa, Cupon_Desde, Cupon_Hasta, Tratamiento, Operacion, Factor, Amortizacion, Factor_Cap)
VALUES ('BESTADO', 'BB', 'F', '2023-03-01', 'TAB30', 1, 4, 'TABUF-2H', '+', 0.50, 0, 0);
INSERT INTO YQ_FIN_DEF_DESFLOT (Codigo_Identidad, Codigo_Instrumento, Serie, Fecha_Vig, Tipo_Tasa, Cupon_Desde, Cupon_Hasta, Tratamiento, Operacion, Factor, Amortizacion, Factor_Cap)
VALUES ('BESTADO', 'BB', 'F', '2023-03-01', 'TAB30', 5, 6, 'TABUF-2H', '+', 0.50, 500000, 0);

-- Published TAB 30. A value holds for 30 days, so each coupon accrues in 30-day stretches, each at
-- the value fixed two business days before the stretch begins: the fixings up to April 2024, and
-- the demo week itself. May's (the 28th) is left out: the demo's report of May's exchange values
-- adds up that month as it stands.
INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad, Valor_Moneda, Tipo) VALUES ('TAB30', 'BC', 'TAB30', '2023-02-27', 11.52, NULL);
INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad, Valor_Moneda, Tipo) VALUES ('TAB30', 'BC', 'TAB30', '2023-03-29', 11.48, NULL);
INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad, Valor_Moneda, Tipo) VALUES ('TAB30', 'BC', 'TAB30', '2023-04-27', 11.45, NULL);
INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad, Valor_Moneda, Tipo) VALUES ('TAB30', 'BC', 'TAB30', '2023-05-26', 11.41, NULL);
INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad, Valor_Moneda, Tipo) VALUES ('TAB30', 'BC', 'TAB30', '2023-06-27', 11.36, NULL);
INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad, Valor_Moneda, Tipo) VALUES ('TAB30', 'BC', 'TAB30', '2023-07-27', 11.02, NULL);
INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad, Valor_Moneda, Tipo) VALUES ('TAB30', 'BC', 'TAB30', '2023-08-24', 10.35, NULL);
INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad, Valor_Moneda, Tipo) VALUES ('TAB30', 'BC', 'TAB30', '2023-08-30', 10.08, NULL);
INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad, Valor_Moneda, Tipo) VALUES ('TAB30', 'BC', 'TAB30', '2023-09-28', 9.71, NULL);
INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad, Valor_Moneda, Tipo) VALUES ('TAB30', 'BC', 'TAB30', '2023-10-26', 9.44, NULL);
INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad, Valor_Moneda, Tipo) VALUES ('TAB30', 'BC', 'TAB30', '2023-11-28', 8.98, NULL);
INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad, Valor_Moneda, Tipo) VALUES ('TAB30', 'BC', 'TAB30', '2023-12-28', 8.52, NULL);
INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad, Valor_Moneda, Tipo) VALUES ('TAB30', 'BC', 'TAB30', '2024-01-25', 7.98, NULL);
INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad, Valor_Moneda, Tipo) VALUES ('TAB30', 'BC', 'TAB30', '2024-02-26', 7.47, NULL);
INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad, Valor_Moneda, Tipo) VALUES ('TAB30', 'BC', 'TAB30', '2024-02-28', 7.44, NULL);
INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad, Valor_Moneda, Tipo) VALUES ('TAB30', 'BC', 'TAB30', '2024-03-27', 6.93, NULL);
INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad, Valor_Moneda, Tipo) VALUES ('TAB30', 'BC', 'TAB30', '2024-04-26', 6.52, NULL);
INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad, Valor_Moneda, Tipo) VALUES ('TAB30', 'BC', 'TAB30', '2024-06-24', 5.80, NULL);
INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad, Valor_Moneda, Tipo) VALUES ('TAB30', 'BC', 'TAB30', '2024-06-25', 5.80, NULL);
INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad, Valor_Moneda, Tipo) VALUES ('TAB30', 'BC', 'TAB30', '2024-06-26', 5.79, NULL);
INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad, Valor_Moneda, Tipo) VALUES ('TAB30', 'BC', 'TAB30', '2024-06-27', 5.78, NULL);
INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad, Valor_Moneda, Tipo) VALUES ('TAB30', 'BC', 'TAB30', '2024-06-28', 5.78, NULL);
