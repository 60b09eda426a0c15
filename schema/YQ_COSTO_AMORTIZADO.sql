-- Note 9: one row per position held at amortised cost, placed in a node of the chosen
-- classification, for a closing date and the user's company. Amounts are in the unit the run chose.
CREATE TABLE YQ_COSTO_AMORTIZADO (
    Fecha_Cierre       DATE NOT NULL,
    Empresa            VARCHAR(10) COLLATE RTRIM NOT NULL,
    Instrumento        VARCHAR(10) COLLATE RTRIM,
    Instrumento_Equiv  VARCHAR(10) COLLATE RTRIM,
    Nemotecnico        VARCHAR(30) COLLATE RTRIM,
    Cartera            VARCHAR(10) COLLATE RTRIM,
    Emisor             VARCHAR(10) COLLATE RTRIM,
    Serie              VARCHAR(30) COLLATE RTRIM,
    Motivo             VARCHAR(10) COLLATE RTRIM,
    Folio_Interno      VARCHAR(20) COLLATE RTRIM,
    Item_Omd           NUMERIC,
    Transaccion        VARCHAR(10) COLLATE RTRIM,
    Tasa_Compra        NUMERIC,
    Codigo_Clasif      VARCHAR(10) COLLATE RTRIM,
    Nodo               NUMERIC,
    Tasa_Mdo_New       NUMERIC,
    CostoxTasa         NUMERIC,
    Deterioro          NUMERIC,
    Costo_Amortizado   NUMERIC,
    Valor_Razonable    NUMERIC,
    Dividendo_Impago   NUMERIC
);
