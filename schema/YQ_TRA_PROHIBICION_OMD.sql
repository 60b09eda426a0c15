-- Prohibitions on one operation item (a pledged holding), in force from Fecha_Desde to Fecha_Hasta
-- (NULL: open end).
CREATE TABLE YQ_TRA_PROHIBICION_OMD (
    Empresa        VARCHAR(10) COLLATE RTRIM NOT NULL,
    Cartera        VARCHAR(10) COLLATE RTRIM NOT NULL,
    Transaccion    VARCHAR(10) COLLATE RTRIM NOT NULL,
    Folio_Interno  VARCHAR(15) COLLATE RTRIM NOT NULL,
    Item_Omd       NUMERIC NOT NULL,
    Fecha_Desde    DATE NOT NULL,
    Fecha_Hasta    DATE
);
CREATE INDEX YQ_TRA_PROHIBICION_OMD_K ON YQ_TRA_PROHIBICION_OMD (Empresa, Transaccion, Folio_Interno, Item_Omd);
