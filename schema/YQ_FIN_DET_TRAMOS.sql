-- The brackets of a bracket set, in order: each one lasts Nro_De_Veces units (DIA, MES, ANO) after
-- the end of the one before.
CREATE TABLE YQ_FIN_DET_TRAMOS (
    Codigo_Tramifica  VARCHAR(10) COLLATE RTRIM NOT NULL,
    Item_Orden        NUMERIC NOT NULL,
    Codigo_Tramo      VARCHAR(10) COLLATE RTRIM,
    Unidad_Medida     VARCHAR(10) COLLATE RTRIM,
    Nro_De_Veces      NUMERIC,
    PRIMARY KEY (Codigo_Tramifica, Item_Orden)
);
