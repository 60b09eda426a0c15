-- CUI01 is a sub-portfolio: the unit-linked policies' own investment account.
INSERT INTO YQ_FIN_CARTERAS (Cod_Empresa, Cod_Cartera, Descripcion, TIPO_CARTERA, GRUPO_CONSOL, cod_ent_cli, Moneda_Cartera, prorrateo_valores)
VALUES ('CORDILLERA', 'VIDA01', 'Reservas Técnicas Vida', 'CARTERA', 1, 'CORDILLERA', 'CLP', 'N');
INSERT INTO YQ_FIN_CARTERAS (Cod_Empresa, Cod_Cartera, Descripcion, TIPO_CARTERA, GRUPO_CONSOL, cod_ent_cli, Moneda_Cartera, prorrateo_valores)
VALUES ('CORDILLERA', 'PATRIM01', 'Patrimonio Libre', 'CARTERA', 1, 'CORDILLERA', 'CLP', 'N');
INSERT INTO YQ_FIN_CARTERAS (Cod_Empresa, Cod_Cartera, Descripcion, TIPO_CARTERA, GRUPO_CONSOL, cod_ent_cli, Moneda_Cartera, prorrateo_valores)
VALUES ('CORDILLERA', 'CUI01', 'Seguros con Cuenta Única de Inversión', 'SUBCAR', 1, 'CORDILLERA', 'CLP', 'N');
