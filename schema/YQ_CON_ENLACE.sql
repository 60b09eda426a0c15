-- Accounting links: which operations (accounting type, operation type, process, operation code,
-- optional event, portfolio and motives) produce economic events; the events are in the detail links.
CREATE TABLE YQ_CON_ENLACE (
    Cod_contabilidad  VARCHAR(10) COLLATE RTRIM NOT NULL,
    Tipo_operacion    VARCHAR(1) COLLATE RTRIM NOT NULL,
    Proceso           VARCHAR(10) COLLATE RTRIM NOT NULL,
    Operacion         VARCHAR(10) COLLATE RTRIM NOT NULL,
    Evento            VARCHAR(10) COLLATE RTRIM,
    Cartera           VARCHAR(10) COLLATE RTRIM,
    Motivo_Inversion  VARCHAR(10) COLLATE RTRIM,
    MOTIVO_OMD        VARCHAR(10) COLLATE RTRIM
);
