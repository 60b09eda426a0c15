-- Work copy of YQ_SYS_COD_DET that loaders fill before their codes are confirmed.
CREATE TABLE YQ_TMP_COD_DET (
    Cod_General  VARCHAR(10) COLLATE RTRIM NOT NULL,
    Cod_Detail   VARCHAR(10) COLLATE RTRIM NOT NULL,
    Desc_Detail  VARCHAR(60) COLLATE RTRIM,
    PRIMARY KEY (Cod_General, Cod_Detail)
);
