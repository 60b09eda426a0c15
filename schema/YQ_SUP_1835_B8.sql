-- B8 work table: per company, portfolio, process date and investment-type code, the amount held
-- (thousands of pesos), its representative split and its split by accounting class. The read step
-- writes rows with INGRESO_MANUAL 'N'; rows entered by hand carry 'S' and survive it, so a code may
-- have more than one row and every reader sums per code.
CREATE TABLE YQ_SUP_1835_B8 (
    EMPRESA                 VARCHAR(10) COLLATE RTRIM NOT NULL,
    CARTERA                 VARCHAR(10) COLLATE RTRIM NOT NULL,
    FECHA_PROCESO           DATE NOT NULL,
    TIPO_INVERSION          VARCHAR(3) COLLATE RTRIM NOT NULL,
    VALOR_FINAL             NUMERIC,
    VALOR_RTPR              NUMERIC,
    VALOR_NO_RTPR           NUMERIC,
    VALOR_COSTO_AMORTIZADO  NUMERIC,
    VALOR_RAZONABLE         NUMERIC,
    VALOR_EEFF              NUMERIC,
    VALOR_CUI               NUMERIC,
    VALOR_OTRCLA            NUMERIC,
    VALOR_FILIAL            NUMERIC,
    VALOR_COLIGADA          NUMERIC,
    INGRESO_MANUAL          VARCHAR(1) COLLATE RTRIM
);
CREATE INDEX YQ_SUP_1835_B8_K ON YQ_SUP_1835_B8 (FECHA_PROCESO, EMPRESA, CARTERA);
