-- The appraisal currency of each mortgage-loan item valid at a closing date, gathered for one run of
-- the A-6 report; keyed by the run id so that two users running it at once do not meet.
CREATE TABLE YQ_TMP_MONEDA_TAS (
    Pid            NUMERIC NOT NULL,
    Fecha_Cierre   DATE NOT NULL,
    Empresa        VARCHAR(10) COLLATE RTRIM NOT NULL,
    Transaccion    VARCHAR(10) COLLATE RTRIM NOT NULL,
    Folio_Interno  VARCHAR(20) COLLATE RTRIM NOT NULL,
    Item_Omd       NUMERIC NOT NULL,
    Moneda_Tas     VARCHAR(15) COLLATE RTRIM
);
