-- The detail records of the last file B8 written, as written (amounts in whole units).
CREATE TABLE YQ_SUPER_B8 (
    tipo                            NUMERIC,
    tipo_de_inversion               VARCHAR(3) COLLATE RTRIM,
    valor_final                     NUMERIC,
    inversiones_representativas     NUMERIC,
    inversiones_NO_representativas  NUMERIC,
    Valor_Costo_Amortizado          NUMERIC,
    Valor_Razonable                 NUMERIC,
    Valor_EEFF                      NUMERIC,
    Valor_CUI                       NUMERIC,
    Valor_OTRCLA                    NUMERIC,
    Valor_Filial                    NUMERIC,
    Valor_Coligada                  NUMERIC
);
