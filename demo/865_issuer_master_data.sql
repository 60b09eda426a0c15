-- Issuer master data of the demo company: the instruments each issuer issues, subscribed shares,
-- registrations of its bonds, a related issuer, a technical reserve and the supervisor's
-- valuation type of the held-to-maturity bonds.
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('PROCVAL', 'SVS', 'Circulares de la Comisión');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPVALSUP', 'COMPRA', 'Valor de compra');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPVALSUP', 'MERCADO', 'Valor de mercado');
INSERT INTO YQ_FIN_EMISOR_INST (Codigo_Identidad, Codigo_Instrumento)
SELECT DISTINCT Codigo_Emisor, Codigo_Instrumento FROM YQ_FIN_DESCRIPTOR;
INSERT INTO YQ_FIN_SUSCRITAS (Fecha_Vigencia, Nemotecnico, Monto_Suscrito) VALUES ('2023-12-31', 'CMPC', 2500000000);
INSERT INTO YQ_FIN_INSCRIPCION (Fecha_Vigencia, Codigo_Emisor, Codigo_Instrumento, Serie, Nro_Inscripcion, Fecha_Inscripcion,
                                Monto_Inscripcion, Moneda_Inscripcion, Series)
VALUES ('2023-01-01', 'CMPC', 'BE', 'U', '845', '2017-03-15', 7000000, 'UF', 'U');
INSERT INTO YQ_SUP_EMISOR_REL (Empresa, Emisor, Fecha_Desde, Fecha_Hasta) VALUES ('CORDILLERA', 'BESTADO', '2024-01-01', NULL);
INSERT INTO YQ_FIN_DATADIC_EMPRESA (EMPRESA, CODIGO, FECHA, CARTERA, MONEDA, VALOR)
VALUES ('CORDILLERA', 'RVITAL', '2023-12-31', NULL, 'CLP', 850000000000);
INSERT INTO YQ_SUP_VALUAC (Proceso, Empresa, Cartera, Pais, Emisor, Instrumento, Serie, Motivo, Valorizacion, Fecha_Desde, Fecha_Hasta)
VALUES ('SVS', 'CORDILLERA', '', '', '', '', '', 'VENCIM', 'COMPRA', '2020-01-01', NULL);
