-- The four benchmark rates at the closing of 28 June 2024 (Central Bank peso and UF bonds at five
-- and ten years) that the adequacy test's projected peso-to-UF conversion reads: with the flows in
-- UF, the peso to convert and the projection ticked in "Parametros TSA", the demo's peso bonds are
-- converted month by month at the projected UF. No process uses them until then.
INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Descripcion_Moneda, Tipo_Moneda, nacion_moneda, Unidad_Conversion, TIPO_UNI_VARIACION, UNIDAD_MEDIDA_MON)
VALUES ('BCP5', 'Tasa bonos BCP a 5 años', 'T', 'CL', 'BCP5', 'TIEMPO', 'DIA');
INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Descripcion_Moneda, Tipo_Moneda, nacion_moneda, Unidad_Conversion, TIPO_UNI_VARIACION, UNIDAD_MEDIDA_MON)
VALUES ('BCU5', 'Tasa bonos BCU a 5 años', 'T', 'CL', 'BCU5', 'TIEMPO', 'DIA');
INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Descripcion_Moneda, Tipo_Moneda, nacion_moneda, Unidad_Conversion, TIPO_UNI_VARIACION, UNIDAD_MEDIDA_MON)
VALUES ('BCP10', 'Tasa bonos BCP a 10 años', 'T', 'CL', 'BCP10', 'TIEMPO', 'DIA');
INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Descripcion_Moneda, Tipo_Moneda, nacion_moneda, Unidad_Conversion, TIPO_UNI_VARIACION, UNIDAD_MEDIDA_MON)
VALUES ('BCU10', 'Tasa bonos BCU a 10 años', 'T', 'CL', 'BCU10', 'TIEMPO', 'DIA');
INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad, Valor_Moneda, Tipo) VALUES ('BCP5', 'BC', 'BCP5', '2024-06-28', 5, NULL);
INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad, Valor_Moneda, Tipo) VALUES ('BCU5', 'BC', 'BCU5', '2024-06-28', 2, NULL);
INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad, Valor_Moneda, Tipo) VALUES ('BCP10', 'BC', 'BCP10', '2024-06-28', 6, NULL);
INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad, Valor_Moneda, Tipo) VALUES ('BCU10', 'BC', 'BCU10', '2024-06-28', 3, NULL);
