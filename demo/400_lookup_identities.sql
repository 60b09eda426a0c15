-- The holding "GRUPOCORD": the life insurer of the demo user and its sister general insurer, each
-- with its own portfolio. The issuers, banks, custodian and rating agency the holdings refer to.
INSERT INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Juridico_Natural, Razon_Social_Pat, Nombre_Fanta_Mat, Nombres, Credencial)
VALUES ('CORDGEN', 'J', 'Compañía de Seguros Generales Cordillera S.A.', 'Cordillera Generales', NULL, '96512440-3');
INSERT INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Juridico_Natural, Razon_Social_Pat, Nombre_Fanta_Mat, Nombres, Credencial)
VALUES ('BCENTRAL', 'J', 'Banco Central de Chile', 'Banco Central', NULL, '97029000-1');
INSERT INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Juridico_Natural, Razon_Social_Pat, Nombre_Fanta_Mat, Nombres, Credencial)
VALUES ('BESTADO', 'J', 'Banco del Estado de Chile', 'BancoEstado', NULL, '97030000-7');
INSERT INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Juridico_Natural, Razon_Social_Pat, Nombre_Fanta_Mat, Nombres, Credencial)
VALUES ('CMPC', 'J', 'Empresas CMPC S.A.', 'CMPC', NULL, '90222000-3');
INSERT INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Juridico_Natural, Razon_Social_Pat, Nombre_Fanta_Mat, Nombres, Credencial)
VALUES ('DCV', 'J', 'Depósito Central de Valores S.A.', 'DCV', NULL, '96666140-2');
INSERT INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Juridico_Natural, Razon_Social_Pat, Nombre_Fanta_Mat, Nombres, Credencial)
VALUES ('FELLERRATE', 'J', 'Feller Rate Clasificadora de Riesgo Ltda.', 'Feller Rate', NULL, '79844680-0');

-- CORDILLERA's branch office hangs under its head office (item 1): what the head office sets
-- (rating agency, custodian) holds for the branch too.
INSERT INTO YQ_SYS_ID_DIR (Codigo_Identidad, Item_Dir, Descripcion, Codigo_Geo, Fecha_Desde, Fecha_Hasta, Item_Dir_Padre)
VALUES ('CORDILLERA', 2, 'Huérfanos 1160, oficina 801', '13101', '2010-03-01', NULL, 1);
INSERT INTO YQ_SYS_ID_DIR (Codigo_Identidad, Item_Dir, Descripcion, Codigo_Geo, Fecha_Desde, Fecha_Hasta, Item_Dir_Padre)
VALUES ('CORDGEN', 1, 'Av. Apoquindo 3500, piso 14', '13114', '2005-01-01', NULL, NULL);
INSERT INTO YQ_SYS_ID_DIR (Codigo_Identidad, Item_Dir, Descripcion, Codigo_Geo, Fecha_Desde, Fecha_Hasta, Item_Dir_Padre)
VALUES ('BCENTRAL', 1, 'Agustinas 1180', '13101', '2000-01-01', NULL, NULL);
INSERT INTO YQ_SYS_ID_DIR (Codigo_Identidad, Item_Dir, Descripcion, Codigo_Geo, Fecha_Desde, Fecha_Hasta, Item_Dir_Padre)
VALUES ('BESTADO', 1, 'Av. Libertador Bernardo O''Higgins 1111', '13101', '2000-01-01', NULL, NULL);
INSERT INTO YQ_SYS_ID_DIR (Codigo_Identidad, Item_Dir, Descripcion, Codigo_Geo, Fecha_Desde, Fecha_Hasta, Item_Dir_Padre)
VALUES ('CMPC', 1, 'Agustinas 1343', '13101', '2000-01-01', NULL, NULL);

INSERT INTO YQ_SYS_DEF_HOLDING (Codigo_Holding, Codigo_Empresa, Tipo_Rel_Holding)
VALUES ('GRUPOCORD', 'CORDILLERA', 'MATRIZ');
INSERT INTO YQ_SYS_DEF_HOLDING (Codigo_Holding, Codigo_Empresa, Tipo_Rel_Holding)
VALUES ('GRUPOCORD', 'CORDGEN', 'FILIAL');

INSERT INTO YQ_FIN_CARTERAS (Cod_Empresa, Cod_Cartera, Descripcion, TIPO_CARTERA, GRUPO_CONSOL, cod_ent_cli, Moneda_Cartera, prorrateo_valores)
VALUES ('CORDGEN', 'GENERAL01', 'Reservas Técnicas Generales', 'CARTERA', 1, 'CORDGEN', 'CLP', 'N');

INSERT INTO YQ_SYS_ID_TIPO (Codigo_Identidad, Tipo_Empresa, Fecha_Desde, Fecha_Hasta) VALUES ('BCENTRAL', 'EMI', '2000-01-01', NULL);
INSERT INTO YQ_SYS_ID_TIPO (Codigo_Identidad, Tipo_Empresa, Fecha_Desde, Fecha_Hasta) VALUES ('BESTADO', 'EMI', '2000-01-01', NULL);
INSERT INTO YQ_SYS_ID_TIPO (Codigo_Identidad, Tipo_Empresa, Fecha_Desde, Fecha_Hasta) VALUES ('BESTADO', 'BCO', '2000-01-01', NULL);
INSERT INTO YQ_SYS_ID_TIPO (Codigo_Identidad, Tipo_Empresa, Fecha_Desde, Fecha_Hasta) VALUES ('CMPC', 'EMI', '2000-01-01', NULL);
INSERT INTO YQ_SYS_ID_TIPO (Codigo_Identidad, Tipo_Empresa, Fecha_Desde, Fecha_Hasta) VALUES ('DCV', 'CUSTODIA', '2000-01-01', NULL);
INSERT INTO YQ_SYS_ID_TIPO (Codigo_Identidad, Tipo_Empresa, Fecha_Desde, Fecha_Hasta) VALUES ('FELLERRATE', 'AGENCIACLA', '2000-01-01', NULL);

INSERT INTO YQ_SYS_DFLT_TIPEMP (Codigo_Identidad, Item_Dir, Tipo_Empresa, Empresa) VALUES ('CORDILLERA', 1, 'AGENCIACLA', 'FELLERRATE');
INSERT INTO YQ_SYS_DFLT_TIPEMP (Codigo_Identidad, Item_Dir, Tipo_Empresa, Empresa) VALUES ('CORDILLERA', 1, 'CUSTODIA', 'DCV');
INSERT INTO YQ_SYS_DFLT_TIPEMP (Codigo_Identidad, Item_Dir, Tipo_Empresa, Empresa) VALUES ('CORDGEN', 1, 'AGENCIACLA', 'FELLERRATE');

-- The peso current account with BancoEstado pays the life portfolios; the custody account is general.
INSERT INTO YQ_SYS_ID_CTA (Codigo_Identidad, Tipo_Cuenta, Identidad_Cta, Moneda, Nro_Cuenta, Fecha_Desde, Fecha_Hasta)
VALUES ('CORDILLERA', 'BCO', 'BESTADO', 'CLP', '000123456789', '2015-01-01', NULL);
INSERT INTO YQ_SYS_ID_CTA (Codigo_Identidad, Tipo_Cuenta, Identidad_Cta, Moneda, Nro_Cuenta, Fecha_Desde, Fecha_Hasta)
VALUES ('CORDILLERA', 'CUSTODIA', 'DCV', 'CLP', 'DCV-4521', '2015-01-01', NULL);
INSERT INTO YQ_SYS_ID_CTA_CARTERA (Codigo_Identidad, Tipo_Cuenta, Identidad_Cta, Moneda, Nro_Cuenta, Cartera)
VALUES ('CORDILLERA', 'BCO', 'BESTADO', 'CLP', '000123456789', 'VIDA01');
INSERT INTO YQ_SYS_ID_CTA_CARTERA (Codigo_Identidad, Tipo_Cuenta, Identidad_Cta, Moneda, Nro_Cuenta, Cartera)
VALUES ('CORDILLERA', 'BCO', 'BESTADO', 'CLP', '000123456789', 'CUI01');
