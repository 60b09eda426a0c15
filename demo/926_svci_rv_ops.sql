-- The SVCI equity operations window in the demo profile. Its period starts at September 2023,
-- when the demo's CMPC sale of 1,200 shares takes the 1,000 bought in March and 200 of the 500
-- bought in June.
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SUS_02_19', 'S', 'S', 'S', 'S');

INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('SSVCIOPRV', 'FECHAINIC', '01/09/2023');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('SSVCIOPRV', 'FECHATERM', '30/09/2023');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('SSVCIOPRV', 'CARTERA', 'VIDA01');

-- The supervisor's code of the shares before the one in force from 2024.
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SUSESO', 'INSTRUM', 'ACC', '2000-01-01', '2023-12-31', 'ACC');
