-- Note 11 work rows of a run (Pid): the fixed-income positions read. Filled by inserts without a
-- column list: the order of the columns is part of the table.
CREATE TABLE YQ_TEMP_NOTA_11_PASO1 (
    Pid                   NUMERIC NOT NULL,
    Fecha_Cierre          DATE,
    Empresa               VARCHAR(10) COLLATE RTRIM,
    Instrumento           VARCHAR(10) COLLATE RTRIM,
    Cartera               VARCHAR(10) COLLATE RTRIM,
    Emisor                VARCHAR(10) COLLATE RTRIM,
    Serie                 VARCHAR(30) COLLATE RTRIM,
    Motivo_Inv            VARCHAR(10) COLLATE RTRIM,
    Tipo_Tasa_Precio_Mdo  VARCHAR(10) COLLATE RTRIM,
    Folio_Interno         VARCHAR(20) COLLATE RTRIM,
    Item_Omd              NUMERIC,
    Transaccion           VARCHAR(10) COLLATE RTRIM,
    Nemotecnico           VARCHAR(30) COLLATE RTRIM,
    Valor_Pte_MC_Cpa      NUMERIC,
    Valor_Pte_MC_Mdo      NUMERIC
);
