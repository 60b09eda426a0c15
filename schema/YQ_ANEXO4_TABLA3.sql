-- Copy of Annex 4's sufficiency table by process date and company, kept for the views of companies
-- that ask for it.
CREATE TABLE YQ_ANEXO4_TABLA3 (
    Fecha_Proceso       DATE NOT NULL,
    Empresa             VARCHAR(10) COLLATE RTRIM NOT NULL,
    Periodo             NUMERIC NOT NULL,
    Activos_Ajustados   NUMERIC,
    Pasivos_Ajustados   NUMERIC,
    Diferencia          NUMERIC,
    Acumulado           NUMERIC,
    Flujos_Disponibles  NUMERIC,
    Suficiencia_Insuf   NUMERIC,
    Tir_Reinversion     NUMERIC
);
