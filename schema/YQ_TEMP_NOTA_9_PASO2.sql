-- Note 9 work rows of a run (Pid): the positions not valued at market, with their valuation code.
CREATE TABLE YQ_TEMP_NOTA_9_PASO2 (
    Pid               NUMERIC NOT NULL,
    Fecha_Cierre      DATE,
    Empresa           VARCHAR(10) COLLATE RTRIM,
    Instrumento       VARCHAR(10) COLLATE RTRIM,
    Cartera           VARCHAR(10) COLLATE RTRIM,
    Emisor            VARCHAR(10) COLLATE RTRIM,
    Serie             VARCHAR(30) COLLATE RTRIM,
    Motivo_Inv        VARCHAR(10) COLLATE RTRIM,
    Folio_Interno     VARCHAR(20) COLLATE RTRIM,
    Item_Omd          NUMERIC,
    Transaccion       VARCHAR(10) COLLATE RTRIM,
    Tasa_Compra       NUMERIC,
    Nemotecnico       VARCHAR(30) COLLATE RTRIM,
    Valor_Pte_MC_Cpa  NUMERIC,
    Valor_Pte_MC_Mdo  NUMERIC,
    Valorizacion      VARCHAR(10) COLLATE RTRIM
);
