-- Folio counters: per identity, entity, transaction and kind of folio (I internal, P pre-printed),
-- the last folio taken, each definition valid from Fecha_Desde until Fecha_Hasta (open when empty).
CREATE TABLE YQ_SYS_FOLIOS_DET (
    Codigo_Identidad  VARCHAR(10) COLLATE RTRIM NOT NULL,
    Entidad           VARCHAR(10) COLLATE RTRIM NOT NULL,
    Transaccion       VARCHAR(10) COLLATE RTRIM NOT NULL,
    Tipo_Folio        VARCHAR(1) COLLATE RTRIM NOT NULL,
    Fecha_Desde       DATE NOT NULL,
    Fecha_Hasta       DATE,
    Folio_Actual      NUMERIC NOT NULL,
    PRIMARY KEY (Codigo_Identidad, Entidad, Transaccion, Tipo_Folio, Fecha_Desde)
);
