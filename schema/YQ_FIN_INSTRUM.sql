-- Instruments: their rate bases and the formulas that value them at par and at present value.
CREATE TABLE YQ_FIN_INSTRUM (
    Cod_Instrumento    VARCHAR(10) COLLATE RTRIM NOT NULL,
    Nom_Instrumento    VARCHAR(60) COLLATE RTRIM,
    Tipo_Instrumento   VARCHAR(10) COLLATE RTRIM,
    Tip_Tas_Valor_PAR  VARCHAR(10) COLLATE RTRIM,
    Tip_Tas_Valor_PTE  VARCHAR(10) COLLATE RTRIM,
    SI_NO_DESCRIPTOR   VARCHAR(1) COLLATE RTRIM,
    COD_CALC_PAR_INS   VARCHAR(10) COLLATE RTRIM,
    COD_CALC_PTE_INS   VARCHAR(10) COLLATE RTRIM,
    PRIMARY KEY (Cod_Instrumento)
);
