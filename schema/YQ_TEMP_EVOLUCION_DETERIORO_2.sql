-- Impairment evolution work rows of a run (Pid): the impairments of one date per operation item.
CREATE TABLE YQ_TEMP_EVOLUCION_DETERIORO_2 (
    Pid             NUMERIC NOT NULL,
    Fecha_Hoy       DATE,
    Empresa         VARCHAR(10) COLLATE RTRIM,
    Transaccion     VARCHAR(10) COLLATE RTRIM,
    Folio_Interno   VARCHAR(20) COLLATE RTRIM,
    Item_Omd        NUMERIC,
    Cartera         VARCHAR(10) COLLATE RTRIM,
    Unidad_Mon      VARCHAR(15) COLLATE RTRIM,
    Moneda          VARCHAR(15) COLLATE RTRIM,
    Codigo_Proceso  VARCHAR(10) COLLATE RTRIM,
    Valor           NUMERIC
);
