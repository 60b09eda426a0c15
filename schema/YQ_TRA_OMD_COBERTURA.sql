-- Which operation item of the portfolio (the hedged item) is hedged by which derivative item, and
-- the pair's matched-asset code. Rows go in through a positional values list: keep the column
-- order. No key: the register itself never checks for an existing pair.
CREATE TABLE YQ_TRA_OMD_COBERTURA (
    Empresa             VARCHAR(10) COLLATE RTRIM NOT NULL,
    Cartera_Ori         VARCHAR(10) COLLATE RTRIM,
    Folio_Interno_Ori   VARCHAR(15) COLLATE RTRIM,
    Item_Omd_Ori        NUMERIC,
    Emisor_Ori          VARCHAR(10) COLLATE RTRIM,
    Nemotecnico_Ori     VARCHAR(30) COLLATE RTRIM,
    Moneda_Instrum_Ori  VARCHAR(15) COLLATE RTRIM,
    Cartera_Cob         VARCHAR(10) COLLATE RTRIM,
    Folio_Interno_Cob   VARCHAR(15) COLLATE RTRIM,
    Item_Omd_Cob        NUMERIC,
    Emisor_Cob          VARCHAR(10) COLLATE RTRIM,
    Nemotecnico_Cob     VARCHAR(30) COLLATE RTRIM,
    Moneda_Instrum_Cob  VARCHAR(15) COLLATE RTRIM,
    Activo_Calce        VARCHAR(3) COLLATE RTRIM
);
