-- How far a process may look for a value on another date: Cantidad units ("DIA", "MES", "ANO")
-- before ("A") or after.
CREATE TABLE YQ_FIN_PROY_PRECIOS (
    Tipo_Proceso   VARCHAR(15) COLLATE RTRIM NOT NULL,
    Cantidad       INTEGER,
    Unidad         VARCHAR(3) COLLATE RTRIM,
    Antes_Despues  VARCHAR(1) COLLATE RTRIM,
    PRIMARY KEY (Tipo_Proceso)
);
