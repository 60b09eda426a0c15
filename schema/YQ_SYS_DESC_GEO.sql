-- A country is itself a division whose parent is 'TOP'; IN__COD_PAIS is the country of the parent.
CREATE TABLE YQ_SYS_DESC_GEO (
    Cod_Pais            VARCHAR(10) COLLATE RTRIM NOT NULL,
    Cod_Desc_Division   VARCHAR(10) COLLATE RTRIM NOT NULL,
    IN__COD_PAIS        VARCHAR(10) COLLATE RTRIM,
    IN__COD_DESC_DIVIS  VARCHAR(10) COLLATE RTRIM,
    TIPO_DIVISION       VARCHAR(10) COLLATE RTRIM,
    Descripcion         VARCHAR(60) COLLATE RTRIM,
    NIVEL_DIV           INTEGER,
    PRIMARY KEY (Cod_Pais, Cod_Desc_Division)
);
-- A division is also looked up by its code alone, whatever its country.
CREATE INDEX YQ_SYS_DESC_GEO_DIVISION ON YQ_SYS_DESC_GEO (Cod_Desc_Division);
