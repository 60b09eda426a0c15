-- Impairment evolution work rows of a run (Pid): the provisions of one date per operation item.
CREATE TABLE YQ_TEMP_EVOLUCION_DETERIORO_1 (
    Pid               NUMERIC NOT NULL,
    Fecha_Hoy         DATE,
    Empresa           VARCHAR(10) COLLATE RTRIM,
    Transaccion       VARCHAR(10) COLLATE RTRIM,
    Folio_Interno     VARCHAR(20) COLLATE RTRIM,
    Item_Omd          NUMERIC,
    Cartera           VARCHAR(10) COLLATE RTRIM,
    Unidad_Mon        VARCHAR(15) COLLATE RTRIM,
    Saldo_Inicial_UM  NUMERIC,
    Saldo_Inicial_MC  NUMERIC,
    Saldo_Final_MC    NUMERIC
);
