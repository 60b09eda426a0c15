-- The asset-liability matching percentage of a ticker, valid from a date; no end date: open-ended.
CREATE TABLE YQ_MEXICO_NEMOTECNICO_PCALCE (
    NEMOTECNICO  VARCHAR(30) COLLATE RTRIM NOT NULL,
    FECHA_DESDE  DATE NOT NULL,
    PORCEN_CALCE NUMERIC,
    FECHA_HASTA  DATE,
    PRIMARY KEY (NEMOTECNICO, FECHA_DESDE)
);
