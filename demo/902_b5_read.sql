-- The B5 read step at the demo closing of 28 June 2024 (portfolio VIDA01): the classification that
-- gives a ticker's stock-exchange presence.
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('SUPERB5', 'REQPRE', 'PRESBURSA');
