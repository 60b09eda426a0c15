-- Additional data of a syndicated credit held as a purchase item.
CREATE TABLE YQ_TRA_OMD_DAT_CRESIN (
    Empresa                  VARCHAR(10) COLLATE RTRIM NOT NULL,
    Transaccion              VARCHAR(10) COLLATE RTRIM NOT NULL,
    Folio_Interno            VARCHAR(15) COLLATE RTRIM NOT NULL,
    Item_Omd                 NUMERIC NOT NULL,
    ID_Credito               VARCHAR(30) COLLATE RTRIM,
    Nombre_Deudor            VARCHAR(60) COLLATE RTRIM,
    Credencial               VARCHAR(20) COLLATE RTRIM,
    Porc_Participacion       NUMERIC,
    Monto_Prestamo           NUMERIC,
    Moneda                   VARCHAR(15) COLLATE RTRIM,
    Lider                    VARCHAR(10) COLLATE RTRIM,
    Clasificacion_bco_lider  VARCHAR(1) COLLATE RTRIM,
    PRIMARY KEY (Empresa, Transaccion, Folio_Interno, Item_Omd)
);
