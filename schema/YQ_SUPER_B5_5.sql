-- File B5 as last written, type-5 records (subsidiaries abroad): one row per record of the last run.
CREATE TABLE YQ_SUPER_B5_5 (
    tipo                              NUMERIC,
    tipo_instrumento                  VARCHAR(2) COLLATE RTRIM,
    pais                              VARCHAR(2) COLLATE RTRIM,
    nombre_filial                     VARCHAR(30) COLLATE RTRIM,
    fecha_compra                      DATE,
    participacion_porcentual          NUMERIC,
    fecha_estados_financieros         DATE,
    valor_mercado                     NUMERIC,
    mayor_o_menor_valor               NUMERIC,
    valor_final                       NUMERIC,
    TSA                               VARCHAR(2) COLLATE RTRIM,
    PATRIMONIO_FILIAL                 NUMERIC,
    RESULTADO_FILIAL                  NUMERIC,
    CLASIF_RIESGO_PAIS                VARCHAR(4) COLLATE RTRIM,
    REGULADOR                         VARCHAR(40) COLLATE RTRIM
);
