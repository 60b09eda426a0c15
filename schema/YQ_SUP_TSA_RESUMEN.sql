-- The summary of an adequacy-test run of a date: five tables of text lines (values separated by
-- ";"), line 0 the heading; the lines of a date and table are replaced together.
CREATE TABLE YQ_SUP_TSA_RESUMEN (
    FECHA_PROCESO  DATE NOT NULL,
    TIPO_PROCESO   VARCHAR(30) COLLATE RTRIM NOT NULL,
    ITEM_PROCESO   INTEGER NOT NULL,
    TEXTO_PROCESO  VARCHAR(4000) COLLATE RTRIM,
    PRIMARY KEY (FECHA_PROCESO, TIPO_PROCESO, ITEM_PROCESO)
);
