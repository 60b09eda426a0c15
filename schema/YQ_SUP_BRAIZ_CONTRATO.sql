-- Lease contracts of a property period, per contract start and leased unit (blank: the whole).
CREATE TABLE YQ_SUP_BRAIZ_CONTRATO (
    Cartera                     VARCHAR(10) COLLATE RTRIM NOT NULL,
    Rol                         VARCHAR(30) COLLATE RTRIM NOT NULL,
    Fecha_Desde                 DATE NOT NULL,
    Fecha_Desde_Con             DATE NOT NULL,
    Fecha_Hasta_Con             DATE,
    Monto_Contrato              NUMERIC,
    Moneda                      VARCHAR(10) COLLATE RTRIM,
    Nombre_Arrendatario_Deudor  VARCHAR(60) COLLATE RTRIM,
    Rut_Arrendatario_Deudor     VARCHAR(20) COLLATE RTRIM,
    Unidad                      VARCHAR(30) COLLATE RTRIM NOT NULL DEFAULT '',
    Tipo_Contrato               VARCHAR(2) COLLATE RTRIM,
    Codigo_Actividad_Economica  VARCHAR(10) COLLATE RTRIM,
    Relacion                    VARCHAR(2) COLLATE RTRIM,
    PRIMARY KEY (Cartera, Rol, Fecha_Desde, Fecha_Desde_Con, Unidad)
);
