-- Work rows of the global distribution of investments, per run id (PID): the run's rows, placed by node and strategy.
-- Both tables have the same columns in the same order: rows are copied between them.
CREATE TABLE YQ_TMP_DISTGLOBAL_PASO2 (
    PID               NUMERIC NOT NULL,
    FECHA_HORA        DATE,
    Empresa           VARCHAR(10) COLLATE RTRIM,
    Cartera           VARCHAR(10) COLLATE RTRIM,
    FECHA_PROCESO     DATE,
    Transaccion       VARCHAR(10) COLLATE RTRIM,
    Folio_interno     VARCHAR(20) COLLATE RTRIM,
    Item_OMD          NUMERIC,
    INSTRUMENTO       VARCHAR(10) COLLATE RTRIM,
    EMISOR            VARCHAR(10) COLLATE RTRIM,
    SERIE             VARCHAR(30) COLLATE RTRIM,
    Nemotecnico       VARCHAR(30) COLLATE RTRIM,
    Valor_Final       NUMERIC,
    Motivo_Inversion  VARCHAR(10) COLLATE RTRIM,
    estrategia        VARCHAR(60) COLLATE RTRIM,
    NODO              NUMERIC,
    DESCRIPCION_NODO  VARCHAR(120) COLLATE RTRIM,
    ORDEN             NUMERIC,
    NOM_INSTRUMENTO   VARCHAR(60) COLLATE RTRIM,
    CLASIF_RIESGO     VARCHAR(15) COLLATE RTRIM
);
CREATE INDEX YQ_TMP_DISTGLOBAL_PASO2_K ON YQ_TMP_DISTGLOBAL_PASO2 (PID);
