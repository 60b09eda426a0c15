-- Forward curves: a curve of type "MONEDA" gives the currency a curve forward settles its result in.
CREATE TABLE YQ_FIN_CURVA_FORWARD (
    Codigo_Curva      VARCHAR(15) COLLATE RTRIM NOT NULL,
    Tipo              VARCHAR(10) COLLATE RTRIM,
    Moneda_Resultado  VARCHAR(15) COLLATE RTRIM,
    PRIMARY KEY (Codigo_Curva)
);
