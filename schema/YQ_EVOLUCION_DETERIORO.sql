-- Impairment evolution: one row per opening or closing impairment balance of a fixed-income item
-- held at amortised cost, for a closing date and the user's company, with the movement split
-- into its parts. Amounts in the accounting currency unless named _UM.
CREATE TABLE YQ_EVOLUCION_DETERIORO (
    Fecha_Cierre          DATE NOT NULL,
    Empresa               VARCHAR(10) COLLATE RTRIM NOT NULL,
    Cartera               VARCHAR(10) COLLATE RTRIM,
    Transaccion           VARCHAR(10) COLLATE RTRIM,
    Folio_Interno         VARCHAR(20) COLLATE RTRIM,
    Item_Omd              NUMERIC,
    Instrumento           VARCHAR(10) COLLATE RTRIM,
    Instrumento_Equiv     VARCHAR(10) COLLATE RTRIM,
    Nemotecnico           VARCHAR(30) COLLATE RTRIM,
    Emisor                VARCHAR(10) COLLATE RTRIM,
    Serie                 VARCHAR(30) COLLATE RTRIM,
    Motivo                VARCHAR(10) COLLATE RTRIM,
    Codigo_Clasif         VARCHAR(10) COLLATE RTRIM,
    Nodo                  NUMERIC,
    Tipo_Moneda           VARCHAR(1) COLLATE RTRIM,
    Valor_Cambio_Inicial  NUMERIC,
    Valor_Cambio_Final    NUMERIC,
    Saldo_Inicial_UM      NUMERIC,
    Saldo_Inicial_MC      NUMERIC,
    Saldo_Final_MC        NUMERIC,
    Disminucion_Aumento   NUMERIC,
    Castigo               NUMERIC,
    Otros                 NUMERIC,
    Variacion             NUMERIC
);
