-- Note 48.4: the investment inventory of a closing date and the user's company, one row per
-- position, Circular 1835 register row or matured recognition bond, placed in a node of the chosen
-- classification. Total is in the unit the run chose.
CREATE TABLE YQ_INVENTARIO_INVERSION (
    Fecha_Cierre          DATE NOT NULL,
    Empresa               VARCHAR(10) COLLATE RTRIM NOT NULL,
    Cartera               VARCHAR(10) COLLATE RTRIM,
    Emisor                VARCHAR(10) COLLATE RTRIM,
    Serie                 VARCHAR(30) COLLATE RTRIM,
    Tipo_Tasa_Precio_Mdo  VARCHAR(10) COLLATE RTRIM,
    Folio_Interno         VARCHAR(20) COLLATE RTRIM,
    Item_Omd              NUMERIC,
    Transaccion           VARCHAR(10) COLLATE RTRIM,
    Fecha_Operacion       DATE,
    Instrumento           VARCHAR(10) COLLATE RTRIM,
    Instrumento_Equiv     VARCHAR(10) COLLATE RTRIM,
    Nemotecnico           VARCHAR(30) COLLATE RTRIM,
    Motivo_Inv            VARCHAR(10) COLLATE RTRIM,
    Codigo_Clasif         VARCHAR(10) COLLATE RTRIM,
    Nodo                  NUMERIC,
    YQ_Nodo               NUMERIC,
    Valorizacion          VARCHAR(10) COLLATE RTRIM,
    Total                 NUMERIC
);
CREATE INDEX YQ_INVENTARIO_INVERSION_K ON YQ_INVENTARIO_INVERSION (Fecha_Cierre, Empresa, Codigo_Clasif);
