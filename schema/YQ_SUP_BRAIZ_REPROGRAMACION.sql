-- Reprogramming of the rent owed on a property period, per leased unit (blank: the whole) and month.
CREATE TABLE YQ_SUP_BRAIZ_REPROGRAMACION (
    ROL                     VARCHAR(30) COLLATE RTRIM NOT NULL,
    FECHA_DESDE             DATE NOT NULL,
    UNIDAD                  VARCHAR(30) COLLATE RTRIM NOT NULL DEFAULT '',
    FECHA_PAGO              DATE NOT NULL,
    CARACTE_REPROGRAMACION  VARCHAR(10) COLLATE RTRIM,
    MONTO_TOTAL_REPROGRA    NUMERIC,
    PRIMARY KEY (ROL, FECHA_DESDE, UNIDAD, FECHA_PAGO)
);
