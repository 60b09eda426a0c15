-- Technical reserves and equity of a company for a period of the adequacy test, in UF.
CREATE TABLE YQ_SUP_TSA_RESTECPAT (
    EMPRESA              VARCHAR(10) COLLATE RTRIM NOT NULL,
    PERIODO              DATE NOT NULL,
    RT_TSA               NUMERIC,
    PATRIMONIO_NETO      NUMERIC,
    RT_EEFF              NUMERIC,
    RESERVA_VALOR_FONDO  NUMERIC,
    TOTAL_ACTIVOS_TSA    NUMERIC,
    PRIMARY KEY (EMPRESA, PERIODO)
);
