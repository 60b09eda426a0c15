-- Note 13.1: the note's lines before the unit; the _DOS amounts are the previous year end's.
CREATE TABLE YQ_TMP_NOTA13_PASO3 (
    ITEM                     NUMERIC,
    DESCRIPCION              VARCHAR(60) COLLATE RTRIM,
    COLUMNA                  VARCHAR(10) COLLATE RTRIM,
    VALOR_RAZONABLE          NUMERIC,
    COSTO_AMORTIZADO         NUMERIC,
    VALOR_RAZONABLE_DOS      NUMERIC,
    COSTO_AMORTIZADO_DOS     NUMERIC,
    CUI                      NUMERIC,
    CUI_DOS                  NUMERIC
);
