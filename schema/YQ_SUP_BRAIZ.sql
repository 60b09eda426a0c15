-- Real-estate register: a holding's property by portfolio and role, valid from Fecha_Desde.
CREATE TABLE YQ_SUP_BRAIZ (
    Cartera        VARCHAR(10) NOT NULL,
    Rol            VARCHAR(30) NOT NULL,
    Fecha_Desde    DATE NOT NULL,
    Fecha_Hasta    DATE,
    Folio_Interno  VARCHAR(20),
    Item_Omd       NUMERIC,
    Transaccion    VARCHAR(10),
    Moneda_Braiz   VARCHAR(15),
    PRIMARY KEY (Cartera, Rol, Fecha_Desde)
);
