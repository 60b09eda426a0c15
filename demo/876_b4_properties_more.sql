-- File B4 of the closing of 28 June 2024 (portfolio VIDA01): four more properties of the life
-- portfolio with their book values of the closing day, so that the B4 read step meets every case
-- besides the two leased properties of the demo register (lease contracts in UF): an own-use office
-- appraised twice long ago (a warning), a mixed-use shop partly leased and picked for the VaR file,
-- a building under construction with its development stage, and a property without its commune
-- (refused, with its error row).

-- Own use: an office floor bought in 2015, appraised twice in 2022 (the later appraisal is 23
-- months old at the closing), in the TSA selection of the closing.
INSERT INTO YQ_SUP_BRAIZ (Empresa, Cartera, Rol, Fecha_Desde, Fecha_Hasta, Local, Oficina, Bodega, Estacionamiento, Terreno, Casa, Edificio, Piso_Completo, Piso_InCompleto, Departamento, Obra_En_Construcci, Otros, Tipo_Inmueble, Destino, Uso, Tipo_Deudor, Porcen_Uso_Propio, Tipo_Instrumento, Codigo_Externo, Arrendatario, Relacion, Ubicacion, Ciudad, Comuna, Pais, Fecha_de_Compra, Compra_Entidad_Rel, Moneda_Braiz, Plazo_vida_util, Porcentaje_Terreno, Total_M2_Terreno, Total_M2_Construccion, Tipo_Gestion, REGULADOR)
VALUES ('CORDILLERA', 'VIDA01', '00555-00021', '2015-03-01', NULL, 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', 'N', '01', 'OF', 'P', 'J', 100, 'BRAIZ', '', 'SEGUROS CORDILLERA S.A.', 'NR', 'Av. Apoquindo 3600, piso 7', '131', '13114', 'CL', '2015-03-01', 'N', 'UF', 960, 15, 300, 800, 'I', 'CMF');
INSERT INTO YQ_SUP_BRAIZ_DAT (Cartera, Rol, Fecha_Vigencia, Costo_Actualizado, Depreciacion_Acumu, Valor_Contable, Provision, Valor_Final, Copropietaria, Prohibicion_Gravamen, Fecha_Desde, Iva_Credito)
VALUES ('VIDA01', '00555-00021', '2024-06-28', 380000, 40000, 340000, 0, 340000, 0, 'N', '2015-03-01', 0);
INSERT INTO YQ_SUP_BRAIZ_TAS (Cartera, Rol, Fecha_Desde_Master, Fecha_Desde, Fecha_Hasta, Tasacion_1, Tasacion_2, Nombre_Tasador_1, Nombre_Tasador_2, Fecha_Tasacion_1, Fecha_Tasacion_2)
VALUES ('VIDA01', '00555-00021', '2015-03-01', '2022-07-20', NULL, 15000, 14200, 'TASACIONES PACIFICO', 'ARQ. VALORIZA LTDA', '2022-05-02', '2022-07-15');

-- Mixed use: a shop of which 12.345% is used by the company and the rest leased (UF 800 a month),
-- co-owned at 50%, appraised in January; picked for the VaR variant of the closing.
INSERT INTO YQ_SUP_BRAIZ (Empresa, Cartera, Rol, Fecha_Desde, Fecha_Hasta, Local, Oficina, Bodega, Estacionamiento, Terreno, Casa, Edificio, Piso_Completo, Piso_InCompleto, Departamento, Obra_En_Construcci, Otros, Tipo_Inmueble, Destino, Uso, Tipo_Deudor, Porcen_Uso_Propio, Tipo_Instrumento, Codigo_Externo, Arrendatario, Relacion, Ubicacion, Ciudad, Comuna, Pais, Fecha_de_Compra, Compra_Entidad_Rel, Moneda_Braiz, Plazo_vida_util, Porcentaje_Terreno, Total_M2_Terreno, Total_M2_Construccion, Tipo_Gestion, REGULADOR)
VALUES ('CORDILLERA', 'VIDA01', '00555-00022', '2019-09-01', NULL, 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', '01', 'CO', 'M', 'J', 12.345, 'BRAIZ', '', 'FARMACIAS DEL SUR LTDA', 'NR', 'Agustinas 1100, local 2', '131', '13101', 'CL', '2019-08-20', 'N', 'UF', 600, 30, 120, 260, 'E', 'CMF');
INSERT INTO YQ_SUP_BRAIZ_DAT (Cartera, Rol, Fecha_Vigencia, Costo_Actualizado, Depreciacion_Acumu, Valor_Contable, Provision, Valor_Final, Copropietaria, Prohibicion_Gravamen, Fecha_Desde, Iva_Credito)
VALUES ('VIDA01', '00555-00022', '2024-06-28', 420000, 20000, 400000, 0, 400000, 50, NULL, '2019-09-01', 0);
INSERT INTO YQ_SUP_BRAIZ_TAS (Cartera, Rol, Fecha_Desde_Master, Fecha_Desde, Fecha_Hasta, Tasacion_1, Tasacion_2, Nombre_Tasador_1, Nombre_Tasador_2, Fecha_Tasacion_1, Fecha_Tasacion_2)
VALUES ('VIDA01', '00555-00022', '2019-09-01', '2024-01-20', NULL, 9000, 0, 'TASACIONES PACIFICO', '', '2024-01-15', '1899-12-30');
INSERT INTO YQ_SUP_BRAIZ_CONTRATO (Cartera, Rol, Fecha_Desde, Fecha_Desde_Con, Fecha_Hasta_Con, Monto_Contrato, Moneda, Nombre_Arrendatario_Deudor, Rut_Arrendatario_Deudor, Unidad, Tipo_Contrato, Codigo_Actividad_Economica, Relacion)
VALUES ('VIDA01', '00555-00022', '2019-09-01', '2022-01-01', '2026-12-31', 800, 'UF', 'FARMACIAS DEL SUR LTDA', '96519830-K', '', 'AR', '4711', 'NR');

-- Under construction: a building started in 2023, its useful life not yet set (a warning), at the
-- structure stage; its appraisal is read only when the window asks for those of works in progress.
INSERT INTO YQ_SUP_BRAIZ (Empresa, Cartera, Rol, Fecha_Desde, Fecha_Hasta, Local, Oficina, Bodega, Estacionamiento, Terreno, Casa, Edificio, Piso_Completo, Piso_InCompleto, Departamento, Obra_En_Construcci, Otros, Tipo_Inmueble, Destino, Uso, Tipo_Deudor, Porcen_Uso_Propio, Tipo_Instrumento, Codigo_Externo, Arrendatario, Relacion, Ubicacion, Ciudad, Comuna, Pais, Fecha_de_Compra, Compra_Entidad_Rel, Moneda_Braiz, Plazo_vida_util, Porcentaje_Terreno, Total_M2_Terreno, Total_M2_Construccion, Tipo_Gestion, REGULADOR)
VALUES ('CORDILLERA', 'VIDA01', '00555-00023', '2023-04-01', NULL, 'N', 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', 'S', 'N', '01', 'NH', 'P', 'J', 100, 'BRAIZ', '', '', 'NR', 'Av. Kennedy 9001', '131', '13114', 'CL', '2023-04-01', 'N', 'UF', 0, 40, 2000, 0, 'I', 'CMF');
INSERT INTO YQ_SUP_BRAIZ_DAT (Cartera, Rol, Fecha_Vigencia, Costo_Actualizado, Depreciacion_Acumu, Valor_Contable, Provision, Valor_Final, Copropietaria, Prohibicion_Gravamen, Fecha_Desde, Iva_Credito)
VALUES ('VIDA01', '00555-00023', '2024-06-28', 250000, 0, 250000, 0, 250000, 0, 'N', '2023-04-01', 0);
INSERT INTO YQ_SUP_BRAIZ_TAS (Cartera, Rol, Fecha_Desde_Master, Fecha_Desde, Fecha_Hasta, Tasacion_1, Tasacion_2, Nombre_Tasador_1, Nombre_Tasador_2, Fecha_Tasacion_1, Fecha_Tasacion_2)
VALUES ('VIDA01', '00555-00023', '2023-04-01', '2024-02-01', NULL, 7000, 0, 'TASACIONES PACIFICO', '', '2024-01-25', '1899-12-30');
INSERT INTO YQ_SUP_BRAIZ_DAVANCE (Empresa, Cartera, Rol, Fecha_Desde_Master, Comuna, Fecha_Desde, Fecha_Hasta, Desarrollo_Avance)
VALUES ('CORDILLERA', 'VIDA01', '00555-00023', '2023-04-01', '13114', '2023-04-01', '2023-12-31', '01');
INSERT INTO YQ_SUP_BRAIZ_DAVANCE (Empresa, Cartera, Rol, Fecha_Desde_Master, Comuna, Fecha_Desde, Fecha_Hasta, Desarrollo_Avance)
VALUES ('CORDILLERA', 'VIDA01', '00555-00023', '2023-04-01', '13114', '2024-01-01', NULL, '02');

-- A parking lot whose commune was never entered: refused by the read step with its error row.
INSERT INTO YQ_SUP_BRAIZ (Empresa, Cartera, Rol, Fecha_Desde, Fecha_Hasta, Local, Oficina, Bodega, Estacionamiento, Terreno, Casa, Edificio, Piso_Completo, Piso_InCompleto, Departamento, Obra_En_Construcci, Otros, Tipo_Inmueble, Destino, Uso, Tipo_Deudor, Porcen_Uso_Propio, Tipo_Instrumento, Codigo_Externo, Arrendatario, Relacion, Ubicacion, Ciudad, Comuna, Pais, Fecha_de_Compra, Compra_Entidad_Rel, Moneda_Braiz, Plazo_vida_util, Porcentaje_Terreno, Total_M2_Terreno, Total_M2_Construccion, Tipo_Gestion, REGULADOR)
VALUES ('CORDILLERA', 'VIDA01', '00555-00024', '2018-01-01', NULL, 'N', 'N', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', '01', 'OF', 'P', 'J', 100, 'BRAIZ', '', '', 'NR', 'Huérfanos 1000, subterráneo', '131', '', 'CL', '2018-01-01', 'N', 'UF', 480, 0, 0, 25, 'I', 'CMF');
INSERT INTO YQ_SUP_BRAIZ_DAT (Cartera, Rol, Fecha_Vigencia, Costo_Actualizado, Depreciacion_Acumu, Valor_Contable, Provision, Valor_Final, Copropietaria, Prohibicion_Gravamen, Fecha_Desde, Iva_Credito)
VALUES ('VIDA01', '00555-00024', '2024-06-28', 30000, 6000, 24000, 0, 24000, 0, 'N', '2018-01-01', 0);

-- The roll selections of the closing: the shop for VaR, the office for the adequacy test.
INSERT INTO YQ_SUP_148_ROLES (Empresa, Rol, Fecha_Cierre) VALUES ('CORDILLERA', '00555-00022', '2024-06-28');
INSERT INTO YQ_SUP_TSA_ROLES (Fecha_Cierre, Empresa, Rol) VALUES ('2024-06-28', 'CORDILLERA', '00555-00021');

