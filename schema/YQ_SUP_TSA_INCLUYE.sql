-- Positions included in the adequacy test of a closing date, by process: fixed income and swaps
-- by folio and item, equities by portfolio and ticker (a percentage of the holding), real estate
-- by roll, other flows by origin and flow code.
CREATE TABLE YQ_SUP_TSA_INCLUYE (
    Fecha_Cierre   DATE NOT NULL,
    Empresa        VARCHAR(10) COLLATE RTRIM NOT NULL,
    Transaccion    VARCHAR(10) COLLATE RTRIM NOT NULL,
    Folio_Interno  VARCHAR(20) COLLATE RTRIM NOT NULL,
    Item_Omd       NUMERIC NOT NULL,
    Proceso        VARCHAR(20) COLLATE RTRIM,
    Incluye_en_Detalle VARCHAR(1) COLLATE RTRIM DEFAULT 'S',
    Nemotecnico    VARCHAR(30) COLLATE RTRIM DEFAULT '',
    Cartera        VARCHAR(10) COLLATE RTRIM DEFAULT '',
    Porcentaje     NUMERIC DEFAULT 0
);
-- Led by the columns the engine joins a valuation row on.
CREATE UNIQUE INDEX YQ_SUP_TSA_INCLUYE_K ON YQ_SUP_TSA_INCLUYE
    (Fecha_Cierre, Empresa, Transaccion, Folio_Interno, Item_Omd, Proceso, Cartera, Nemotecnico);
