-- The detail codes of each general code list (Cod_General), with their descriptions.
CREATE TABLE YQ_SYS_COD_DET (
    Cod_General  VARCHAR(10) COLLATE RTRIM NOT NULL,
    Cod_Detail   VARCHAR(10) COLLATE RTRIM NOT NULL,
    Desc_Detail  VARCHAR(60) COLLATE RTRIM,
    PRIMARY KEY (Cod_General, Cod_Detail)
);
