-- A BancoEstado UF bond whose coupons fall on variable dates ("VA"): every 15 March and
-- 15 September, moved to the next business day when that is a weekend. Six semiannual coupons of
-- 1.7349 per 100 (3.5% a year, compound), the capital repaid with the last one.
INSERT INTO YQ_FIN_NEM_RFIJA (Codigo_Nemotecnico, Fecha_Vig, Codigo_Identidad, Codigo_Instrumento, Serie, Fecha_Emision, Fecha_Vencimiento, Emision_Implicita, Cupones_Cortados)
VALUES ('BEST-V', '2024-03-15', 'BESTADO', 'BB', 'V', '2024-03-15', '2027-03-15', 'N', 0);

INSERT INTO YQ_FIN_DESCRIPTOR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Serie_Bolsa, Fecha_Emision, Tasa_Emision, Tasa_Efectiva, Tasa_Valor_PAR, Tasa_Valor_PTE, Unidad_Mon, Plazo_En_Anos, Tipo_Amortizac, Nro_Cupones, Periodo_Pago, Tipo_Vencimiento, Dia_Vencimiento, Decimal_Ajuste, Tipo_Ajuste, Base_Original, Base_Conversion, Cod_Calc_PAR_D, Cod_Calc_TIR_D, Opcion_Prepago, Fecha_Prepago, Precio_Prepago, Tasa_Flotante, Tipo_Nominales, Fechas_SiNo, Tipo_Pago, Periodo_Gracia)
VALUES ('BESTADO', 'BB', 'V', '2024-03-15', 'BEST-V', '2024-03-15', 3.50, 3.50, 'TIR', 'TIR', 'UF', 3, 'BULLET', 6, 6, 'VA', 0, 4, 'R', 100, 100, 'PARFIJA', 'PTEFIJA', 'N', NULL, NULL, 'N', 'I', 'S', 'NORMAL', 0);

INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('BESTADO', 'BB', 'V', '2024-03-15', 1, 1.7349, 0, 100);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('BESTADO', 'BB', 'V', '2024-03-15', 2, 1.7349, 0, 100);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('BESTADO', 'BB', 'V', '2024-03-15', 3, 1.7349, 0, 100);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('BESTADO', 'BB', 'V', '2024-03-15', 4, 1.7349, 0, 100);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('BESTADO', 'BB', 'V', '2024-03-15', 5, 1.7349, 0, 100);
INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('BESTADO', 'BB', 'V', '2024-03-15', 6, 1.7349, 100, 0);

-- 15/09/2024 is a Sunday, 15/03/2025 a Saturday and 15/03/2026 a Sunday.
INSERT INTO YQ_FIN_NEM_FECHAS (Codigo_Nemotecnico, Fecha_Vig, Nro_Cupon, Fecha_Vencimiento) VALUES ('BEST-V', '2024-03-15', 1, '2024-09-16');
INSERT INTO YQ_FIN_NEM_FECHAS (Codigo_Nemotecnico, Fecha_Vig, Nro_Cupon, Fecha_Vencimiento) VALUES ('BEST-V', '2024-03-15', 2, '2025-03-17');
INSERT INTO YQ_FIN_NEM_FECHAS (Codigo_Nemotecnico, Fecha_Vig, Nro_Cupon, Fecha_Vencimiento) VALUES ('BEST-V', '2024-03-15', 3, '2025-09-15');
INSERT INTO YQ_FIN_NEM_FECHAS (Codigo_Nemotecnico, Fecha_Vig, Nro_Cupon, Fecha_Vencimiento) VALUES ('BEST-V', '2024-03-15', 4, '2026-03-16');
INSERT INTO YQ_FIN_NEM_FECHAS (Codigo_Nemotecnico, Fecha_Vig, Nro_Cupon, Fecha_Vencimiento) VALUES ('BEST-V', '2024-03-15', 5, '2026-09-15');
INSERT INTO YQ_FIN_NEM_FECHAS (Codigo_Nemotecnico, Fecha_Vig, Nro_Cupon, Fecha_Vencimiento) VALUES ('BEST-V', '2024-03-15', 6, '2027-03-15');
