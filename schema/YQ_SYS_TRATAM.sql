-- Date treatments: a reference date (Referencia), a forced day of the month (Dia, 0 none), a move
-- of Cantidad units, calendar or business days of a division, before ("A") or after.
CREATE TABLE YQ_SYS_TRATAM (
    Codigo_Tratam            VARCHAR(10) COLLATE RTRIM NOT NULL,
    Cantidad                 INTEGER,
    Unidad                   VARCHAR(3) COLLATE RTRIM,
    Habiles                  VARCHAR(1) COLLATE RTRIM,
    Antes_Despues            VARCHAR(1) COLLATE RTRIM,
    Referencia               VARCHAR(10) COLLATE RTRIM,
    Codigo_Pais              VARCHAR(10) COLLATE RTRIM,
    Dia                      INTEGER,
    Condicion_Mes_Siguiente  VARCHAR(1) COLLATE RTRIM,
    PRIMARY KEY (Codigo_Tratam)
);
