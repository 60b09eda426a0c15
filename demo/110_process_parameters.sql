-- Parameters of the asset adequacy test (process "CIR-188"): flows in pesos, no projected
-- conversion, a 3 % reinvestment rate.
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor)
VALUES ('CIR-188', 'Mon_Proces', 'CLP');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor)
VALUES ('CIR-188', 'Utiliza_Pr', 'N');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor)
VALUES ('CIR-188', 'PORCENTAJE', '3');
