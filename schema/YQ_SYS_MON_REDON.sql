CREATE TABLE YQ_SYS_MON_REDON (
    Cod_Moneda          VARCHAR(15) COLLATE RTRIM NOT NULL,
    Fecha_Desde_Ajuste  DATE NOT NULL,
    Tipo_Ajuste_Mon     VARCHAR(1) COLLATE RTRIM,
    Decimal_Ajuste      INTEGER,
    PRIMARY KEY (Cod_Moneda, Fecha_Desde_Ajuste)
);
