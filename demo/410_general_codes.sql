-- General code lists. ORIGEN: where market rates, prices and exchange values by term come from;
-- MOTINV: investment motives, purchases of fixed income (CRF) default to trading.
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('ORIGEN', 'RISKAM', 'RiskAmerica');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('ORIGEN', 'BOLSA', 'Bolsa de Comercio de Santiago');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('ORIGEN', 'BCCH', 'Banco Central de Chile');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('MOTINV', 'VENCIM', 'Mantener hasta el vencimiento');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('MOTINV', 'NEGOC', 'Negociación');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPOVALOR', 'PRECIO', 'Precio de mercado');
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPOVALOR', 'TASA', 'Tasa de mercado');

INSERT INTO YQ_SYS_COD_DEFAULT (Cod_General, Codigo_Identidad, Sistema, Transaccion, Cod_Detail) VALUES ('ORIGEN', 'CORDILLERA', 'FI', ' ', 'RISKAM');
INSERT INTO YQ_SYS_COD_DEFAULT (Cod_General, Codigo_Identidad, Sistema, Transaccion, Cod_Detail) VALUES ('MOTINV', 'CORDILLERA', 'FI', ' ', 'VENCIM');
INSERT INTO YQ_SYS_COD_DEFAULT (Cod_General, Codigo_Identidad, Sistema, Transaccion, Cod_Detail) VALUES ('MOTINV', 'CORDILLERA', 'FI', 'CRF', 'NEGOC');
