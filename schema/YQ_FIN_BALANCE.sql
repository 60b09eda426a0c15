-- A company's balance at a closing date, per portfolio: the equity and technical reserves that
-- the percentage limits take as their bases.
CREATE TABLE YQ_FIN_BALANCE (
    Codigo_Identidad    VARCHAR(10) COLLATE RTRIM NOT NULL,
    codigo_cartera      VARCHAR(10) COLLATE RTRIM NOT NULL,
    Fecha_Cierre        DATE NOT NULL,
    Neto                NUMERIC,
    Pasivo_Financieros  NUMERIC,
    Riesgo              NUMERIC,
    Riesgo_en_Curso     NUMERIC,
    Matematica          NUMERIC,
    Siniestros          NUMERIC,
    Adicional           NUMERIC,
    BRAIZ_SIN_LEASING   NUMERIC,
    Grupo_Emisor        VARCHAR(10) COLLATE RTRIM,
    PRIMARY KEY (Codigo_Identidad, codigo_cartera, Fecha_Cierre)
);
