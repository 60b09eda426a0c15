-- The unpaid maturities of the last months-in-arrears run, aged by bracket.
CREATE TABLE YQ_TMP_MESES_EN_MORA (
    Tramo          NUMERIC,
    Meses_Desde    NUMERIC,
    Meses_Hasta    NUMERIC,
    Emisor         VARCHAR(10) COLLATE RTRIM,
    Instrumento    VARCHAR(10) COLLATE RTRIM,
    Serie          VARCHAR(20) COLLATE RTRIM,
    Monto_Impago   NUMERIC,
    Transaccion    VARCHAR(10) COLLATE RTRIM,
    Folio_interno  VARCHAR(20) COLLATE RTRIM,
    Item_omd       NUMERIC
);
