-- Amounts added as unrated to the risk classification of a company's portfolio ("CONSOLIDA" for a
-- consolidated run) at a closing date, one per instrument.
CREATE TABLE YQ_CL_RIESGO_ADIC (
    Empresa       VARCHAR(10) COLLATE RTRIM NOT NULL,
    Cartera       VARCHAR(10) COLLATE RTRIM NOT NULL,
    Fecha_Cierre  DATE NOT NULL,
    Instrumento   VARCHAR(10) COLLATE RTRIM NOT NULL,
    Valor         NUMERIC,
    PRIMARY KEY (Empresa, Cartera, Fecha_Cierre, Instrumento)
);
