-- Prohibitions on an issuer (any ticker) or on a ticker, in force from Fecha_Desde to Fecha_Hasta
-- (NULL: open end).
CREATE TABLE YQ_FIN_PROHIBICION_EMI (
    Emisor       VARCHAR(10) COLLATE RTRIM,
    Nemotecnico  VARCHAR(20) COLLATE RTRIM,
    Fecha_Desde  DATE NOT NULL,
    Fecha_Hasta  DATE
);
CREATE INDEX YQ_FIN_PROHIBICION_EMI_K ON YQ_FIN_PROHIBICION_EMI (Emisor, Nemotecnico);
