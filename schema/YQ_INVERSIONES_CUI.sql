-- Note 11: the investments backing single-investment-account insurance at a closing date, one row
-- per position placed in a node of the chosen classification, on the company's side (_Emp) or the
-- insured's (_Per). Amounts are in the unit the run chose.
CREATE TABLE YQ_INVERSIONES_CUI (
    Fecha_Cierre          DATE NOT NULL,
    Empresa               VARCHAR(10) COLLATE RTRIM NOT NULL,
    Folio_Interno         VARCHAR(20) COLLATE RTRIM,
    Item_Omd              NUMERIC,
    Transaccion           VARCHAR(10) COLLATE RTRIM,
    Instrumento           VARCHAR(10) COLLATE RTRIM,
    Instrumento_Equiv     VARCHAR(10) COLLATE RTRIM,
    Nemotecnico           VARCHAR(30) COLLATE RTRIM,
    Cartera               VARCHAR(10) COLLATE RTRIM,
    Emisor                VARCHAR(10) COLLATE RTRIM,
    Serie                 VARCHAR(30) COLLATE RTRIM,
    Motivo                VARCHAR(10) COLLATE RTRIM,
    Tipo_Tasa_Precio_Mdo  VARCHAR(10) COLLATE RTRIM,
    Codigo_Clasif         VARCHAR(10) COLLATE RTRIM,
    Nodo                  NUMERIC,
    Valor_Nivel1_Emp      NUMERIC,
    Valor_Nivel2_Emp      NUMERIC,
    Valor_Nivel3_Emp      NUMERIC,
    Costo_Amortizado_Emp  NUMERIC,
    Deterioro_Emp         NUMERIC,
    Valor_Nivel1_Per      NUMERIC,
    Valor_Nivel2_Per      NUMERIC,
    Valor_Nivel3_Per      NUMERIC,
    Costo_Amortizado_Per  NUMERIC,
    Deterioro_Per         NUMERIC
);
