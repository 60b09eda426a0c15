-- Real-estate register: a holding's property by portfolio and role, valid from Fecha_Desde.
CREATE TABLE YQ_SUP_BRAIZ (
    Cartera        VARCHAR(10) COLLATE RTRIM NOT NULL,
    Rol            VARCHAR(30) COLLATE RTRIM NOT NULL,
    Fecha_Desde    DATE NOT NULL,
    Fecha_Hasta    DATE,
    Folio_Interno  VARCHAR(20) COLLATE RTRIM,
    Item_Omd       NUMERIC,
    Transaccion    VARCHAR(10) COLLATE RTRIM,
    Moneda_Braiz   VARCHAR(15) COLLATE RTRIM,
    PRIMARY KEY (Cartera, Rol, Fecha_Desde)
);
