CREATE TABLE YQ_SYS_MON_REDON (
    Cod_Moneda          VARCHAR(15) NOT NULL,
    Fecha_Desde_Ajuste  DATE NOT NULL,
    Tipo_Ajuste_Mon     VARCHAR(1),
    Decimal_Ajuste      INTEGER,
    PRIMARY KEY (Cod_Moneda, Fecha_Desde_Ajuste)
);
