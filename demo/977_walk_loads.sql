-- The scenario the liabilities flow template gives as its sample, so that the template's own
-- sample lines load on the demo. No test run uses it.
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('ESCENARIO', 'NCG209', 'Escenario de ejemplo de flujos de pasivos');

-- The portfolio the loans register template gives as its sample, so that the sample line loads.
-- It holds nothing.
INSERT INTO YQ_FIN_CARTERAS (Cod_Empresa, Cod_Cartera, Descripcion, TIPO_CARTERA, GRUPO_CONSOL, cod_ent_cli, Moneda_Cartera, prorrateo_valores)
VALUES ('CORDILLERA', 'VIDA', 'Cartera Vida de las plantillas de carga', 'CARTERA', 1, 'CORDILLERA', 'CLP', 'N');
