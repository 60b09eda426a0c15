-- The risk-management tools of note 6 in the demo profile. The risk classification reads the
-- valuation closing of 28 June 2024 of VIDA01; one flow by bracket is kept for that portfolio and
-- date, so "Datos Adicionales" adds an unrated amount to the grid.
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_70_12_4', 'S', 'S', 'S', 'S');

INSERT INTO YQ_CL_RIESGO_ADIC (Empresa, Cartera, Fecha_Cierre, Instrumento, Valor)
VALUES ('CORDILLERA', 'VIDA01', '2024-06-28', 'DPF', 15000000);
