-- Flow development of the adequacy test: the buckets are discounted with the "TIR" base rate, and
-- the reinvestment rate of process "PROC-TSA" steps down with the years to each bucket. Positions in
-- pesos develop their coupons; those in UF, not an additional currency of "CIR-188", enter with
-- their market value.
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('CIR-188', 'TASA_BASE', 'TIR');
INSERT INTO YQ_SUP_CAST_TASA_REINVERSION (PROCESO, FECHA_DESDE, FECHA_HASTA, ANOS_DESDE, ANOS_HASTA, TASA)
VALUES ('PROC-TSA', '2024-01-01', NULL, 0, 5, 3.5);
INSERT INTO YQ_SUP_CAST_TASA_REINVERSION (PROCESO, FECHA_DESDE, FECHA_HASTA, ANOS_DESDE, ANOS_HASTA, TASA)
VALUES ('PROC-TSA', '2024-01-01', NULL, 5, 200, 3);
