-- Rate codes computed by a formula ("ICP", "ICP-UF", "ICP2", "SOFR COMP") instead of read.
CREATE TABLE YQ_FIN_TASA_FORMULA (
    Cod_Tasa_Base  VARCHAR(15) COLLATE RTRIM NOT NULL,
    Fecha_Desde    DATE NOT NULL,
    Fecha_Hasta    DATE,
    Formula        VARCHAR(15) COLLATE RTRIM,
    PRIMARY KEY (Cod_Tasa_Base, Fecha_Desde)
);
