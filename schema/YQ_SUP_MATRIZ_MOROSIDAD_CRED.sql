-- Write-off percentage of credits by days of delinquency, per instrument and starting date.
CREATE TABLE YQ_SUP_MATRIZ_MOROSIDAD_CRED (
    INSTRUMENTO  VARCHAR(10) COLLATE RTRIM NOT NULL,
    FECHA        DATE NOT NULL,
    DIAS_DESDE   NUMERIC,
    DIAS_HASTA   NUMERIC,
    PORC_CASTIGO NUMERIC
);
