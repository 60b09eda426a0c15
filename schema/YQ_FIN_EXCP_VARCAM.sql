-- Exchange-variation exceptions of series: coupons whose amounts follow the variation of an index
-- or currency. A row covers coupons Cupon_Desde to Cupon_Hasta (empty: open) while it is valid
-- (Fecha_Desde to Fecha_Hasta, an empty end open); the variation runs between the dates the two
-- treatments give from Fecha_Inicio_Tratamiento and Fecha_Termino_Tratamiento. Flags are "SI"
-- when on; Depende_de_Operacion makes the coupon table be rebuilt for every position.
CREATE TABLE YQ_FIN_EXCP_VARCAM (
    Codigo_Emisor              VARCHAR(10) COLLATE RTRIM NOT NULL,
    Codigo_Instrumento         VARCHAR(10) COLLATE RTRIM NOT NULL,
    Serie                      VARCHAR(20) COLLATE RTRIM NOT NULL,
    Fecha_Vig                  DATE,
    Cupon_Desde                INTEGER,
    Cupon_Hasta                INTEGER,
    Fecha_Desde                DATE,
    Fecha_Hasta                DATE,
    Ptje_Aplica_Reajuste       NUMERIC,
    Codigo_MondInd             VARCHAR(15) COLLATE RTRIM,
    Cod_Tratam_Inicio          VARCHAR(10) COLLATE RTRIM,
    Cod_Tratam_Termino         VARCHAR(10) COLLATE RTRIM,
    Fecha_Inicio_Tratamiento   DATE,
    Fecha_Termino_Tratamiento  DATE,
    Paga_Reajuste_Capital      VARCHAR(2) COLLATE RTRIM,
    No_Considera_en_Interes    VARCHAR(2) COLLATE RTRIM,
    Solo_Aplica_en_Vctos       VARCHAR(2) COLLATE RTRIM,
    No_Considera_Negativos     VARCHAR(2) COLLATE RTRIM,
    Depende_de_Operacion       VARCHAR(2) COLLATE RTRIM
);
