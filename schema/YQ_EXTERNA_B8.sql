-- External B8 rows of a period (PERIODO = year * 100 + month), loaded from outside the program and
-- added to file B8 when the user's company carries the implication "CARGAEXT".
CREATE TABLE YQ_EXTERNA_B8 (
    PERIODO                                  NUMERIC NOT NULL,
    TIPO_DE_INVERSION                        VARCHAR(3) COLLATE RTRIM,
    VALOR_FINAL                              NUMERIC,
    INVERSIONES_REPRESENTATIVAS_DE_RT_PR     NUMERIC,
    INVERSIONES_NO_REPRESENTATIVAS_DE_RT_PR  NUMERIC,
    TOTAL_COSTO_AMORTIZADO                   NUMERIC,
    TOTAL_VALOR_RAZONABLE                    NUMERIC,
    TOTAL_EFECTIVO_EQUIVALENTE               NUMERIC,
    TOTAL_INSTRUMENTOS_CUI_APV               NUMERIC,
    TOTAL_INST_OTRAS_CLASIF                  NUMERIC,
    TOTAL_SOC_FILIALES                       NUMERIC,
    TOTAL_COLIGADAS                          NUMERIC
);
