-- Reinvestment parameters of the risk-based capital runs by process code and validity;
-- EQUIV_RIESGO 'S' reads ratings through the rating equivalences.
CREATE TABLE YQ_SUP_CBR_TASA_REINVERSION (
    PROCESO      VARCHAR(30) COLLATE RTRIM NOT NULL,
    FECHA_DESDE  DATE NOT NULL,
    FECHA_HASTA  DATE,
    EQUIV_RIESGO VARCHAR(1) COLLATE RTRIM,
    TASA_REINVERSION NUMERIC,
    TASA_BASE    VARCHAR(10) COLLATE RTRIM,
    PRIMARY KEY (PROCESO, FECHA_DESDE)
);
