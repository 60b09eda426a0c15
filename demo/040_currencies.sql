-- CLP is the national currency (type M of the national country). UF is an index whose value is
-- expressed in CLP. All three are daily units: a value is looked up at the day itself.
INSERT INTO YQ_SYS_PERIODO (TIPO_UNIDAD, UNIDAD, Tipo_Variacion)
VALUES ('TIEMPO', 'DIA', 'D');

INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Descripcion_Moneda, Tipo_Moneda, nacion_moneda, Unidad_Conversion, TIPO_UNI_VARIACION, UNIDAD_MEDIDA_MON)
VALUES ('CLP', 'Peso Chileno', 'M', 'CL', 'CLP', 'TIEMPO', 'DIA');
INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Descripcion_Moneda, Tipo_Moneda, nacion_moneda, Unidad_Conversion, TIPO_UNI_VARIACION, UNIDAD_MEDIDA_MON)
VALUES ('UF', 'Unidad de Fomento', 'I', 'CL', 'CLP', 'TIEMPO', 'DIA');
INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Descripcion_Moneda, Tipo_Moneda, nacion_moneda, Unidad_Conversion, TIPO_UNI_VARIACION, UNIDAD_MEDIDA_MON)
VALUES ('USD', 'Dólar Estadounidense', 'M', 'US', 'USD', 'TIEMPO', 'DIA');

-- R rounds half away from zero; any other kind truncates.
INSERT INTO YQ_SYS_MON_REDON (Cod_Moneda, Fecha_Desde_Ajuste, Tipo_Ajuste_Mon, Decimal_Ajuste)
VALUES ('CLP', '2000-01-01', 'R', 0);
INSERT INTO YQ_SYS_MON_REDON (Cod_Moneda, Fecha_Desde_Ajuste, Tipo_Ajuste_Mon, Decimal_Ajuste)
VALUES ('UF', '2000-01-01', 'R', 4);
INSERT INTO YQ_SYS_MON_REDON (Cod_Moneda, Fecha_Desde_Ajuste, Tipo_Ajuste_Mon, Decimal_Ajuste)
VALUES ('USD', '2000-01-01', 'R', 2);
