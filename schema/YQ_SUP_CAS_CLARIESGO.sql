-- Duration ranges of the default write-off matrix per rating type, by process code and
-- validity start.
CREATE TABLE YQ_SUP_CAS_CLARIESGO (
    PROCESO        VARCHAR(30) COLLATE RTRIM NOT NULL,
    FECHA_DESDE    DATE NOT NULL,
    FECHA_HASTA    DATE,
    TIPO_CLASIF    VARCHAR(10) COLLATE RTRIM NOT NULL,
    DURATION_DESDE NUMERIC NOT NULL,
    DURATION_HASTA NUMERIC
);
