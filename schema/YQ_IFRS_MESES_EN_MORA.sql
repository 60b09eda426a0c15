-- Unpaid maturities of a closing date by node of a classification and ageing bracket.
CREATE TABLE YQ_IFRS_MESES_EN_MORA (
    Fecha_cierre       DATE NOT NULL,
    Empresa            VARCHAR(10) COLLATE RTRIM NOT NULL,
    Instrumento        VARCHAR(10) COLLATE RTRIM,
    Instrumento_equiv  VARCHAR(10) COLLATE RTRIM,
    Cartera            VARCHAR(10) COLLATE RTRIM,
    Transaccion        VARCHAR(10) COLLATE RTRIM,
    Folio_Interno      VARCHAR(20) COLLATE RTRIM,
    Item_omd           NUMERIC,
    Emisor             VARCHAR(10) COLLATE RTRIM,
    Serie              VARCHAR(20) COLLATE RTRIM,
    Motivo             VARCHAR(10) COLLATE RTRIM,
    Codigo_Clasif      VARCHAR(10) COLLATE RTRIM,
    Nodo               NUMERIC,
    Meses_Desde        NUMERIC,
    Meses_Hasta        NUMERIC,
    Monto_Impago       NUMERIC
);
CREATE INDEX YQ_IFRS_MESES_EN_MORA_K ON YQ_IFRS_MESES_EN_MORA (Fecha_cierre, Empresa);
