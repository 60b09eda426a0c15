-- The leased property of the leasing contract 8506 of the B1 closing of 28 June 2024: an office
-- floor of the life portfolio leased to the debtor (CMPC), kept in the real-estate register under
-- the contract's folio and item, with its appraisal and its book figures of the closing day.

-- The regulator reports this issuer's leasing contracts as CLEAS, and the register counts the
-- properties of "LE" contracts as CLEAS properties.
INSERT INTO YQ_SYS_EQUIV_INST (PROCESO, INSTRUMENTO, TIPO_EMISOR, EMISOR, SERIE, PAIS_EMISOR, FECHA_DESDE, FECHA_HASTA, CODIGO_EQUIV)
VALUES ('SVS-1835', 'LE', '', 'CMPC', '', '', '2000-01-01', NULL, 'CLEAS');
INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv) VALUES ('SUPER', 'INSTRUM', 'LE', '2000-01-01', NULL, 'CLEAS');

-- In the register since the contract's date, in UF; the external code 12 numbers the contract in
-- its generated ticker.
INSERT INTO YQ_SUP_BRAIZ (Empresa, Cartera, Rol, Fecha_Desde, Fecha_Hasta, Local, Oficina, Bodega, Estacionamiento, Terreno, Casa, Edificio, Piso_Completo, Piso_InCompleto, Departamento, Obra_En_Construcci, Otros, Tipo_Inmueble, Destino, Uso, Tipo_Deudor, Porcen_Uso_Propio, Tipo_Instrumento, Transaccion, Folio_Interno, Item_Omd, Codigo_Externo, Arrendatario, Relacion, Ubicacion, Ciudad, Comuna, Pais, Fecha_de_Compra, Compra_Entidad_Rel, Moneda_Braiz, Credencial, Plazo_vida_util, Porcentaje_Terreno, Total_M2_Terreno, Total_M2_Construccion, Tipo_Gestion)
VALUES ('CORDILLERA', 'VIDA01', '00789-00033', '2024-05-31', NULL, 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', 'N', '01', 'OF', 'A', 'J', 0, 'LE', 'CRF', '8506', 1, '12', 'EMPRESAS CMPC S.A.', 'NR', 'Agustinas 1343, piso 9', '131', '13101', 'CL', '2024-05-31', 'N', 'UF', '90222000-3', 960, 15, 450, 900, 'I');
-- Appraised at UF 16,000 two weeks before the contract: the appraisal of both its date and the closing.
INSERT INTO YQ_SUP_BRAIZ_TAS (Cartera, Rol, Fecha_Desde_Master, Fecha_Desde, Fecha_Hasta, Tasacion_1, Tasacion_2, Nombre_Tasador_1, Nombre_Tasador_2, Fecha_Tasacion_1, Fecha_Tasacion_2)
VALUES ('VIDA01', '00789-00033', '2024-05-31', '2024-05-15', NULL, 16000, 0, 'TASACIONES PACIFICO', '', '2024-05-10', '1899-12-30');
-- The closing's book figures (UF) and the VAT credit still to recover (thousands of pesos).
INSERT INTO YQ_SUP_BRAIZ_DAT (Cartera, Rol, Fecha_Vigencia, Costo_Actualizado, Depreciacion_Acumu, Valor_Contable, Provision, Valor_Final, Copropietaria, Prohibicion_Gravamen, Fecha_Desde, Iva_Credito)
VALUES ('VIDA01', '00789-00033', '2024-06-28', 12002.4, 0, 12002.4, 0, 12002.4, 0, 'N', '2024-05-31', 1500);
