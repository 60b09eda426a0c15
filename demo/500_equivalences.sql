-- Codes of the Circular 1835 files (process "SVS-1835") for the demo currencies, instruments and
-- countries. The time deposits were reported as "DP" until the 2020 file layout renamed them.
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SVS-1835', 'MONEDA', 'CLP', '2000-01-01', NULL, '$$');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SVS-1835', 'MONEDA', 'UF', '2000-01-01', NULL, 'UF');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SVS-1835', 'MONEDA', 'USD', '2000-01-01', NULL, 'US$');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SVS-1835', 'INSTRUM', 'BCU', '2000-01-01', NULL, 'BCU');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SVS-1835', 'INSTRUM', 'DPF', '2000-01-01', '2019-12-31', 'DP');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SVS-1835', 'INSTRUM', 'DPF', '2020-01-01', NULL, 'DPF');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SVS-1835', 'INSTRUM', 'ACC', '2000-01-01', NULL, 'ACC');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SVS-1835', 'PAISES', 'CL', '2000-01-01', NULL, 'CL');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SVS-1835', 'PAISES', 'US', '2000-01-01', NULL, 'US');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SVS-1835', 'CUSTODIA', 'DCV', '2000-01-01', NULL, 'DCV');
