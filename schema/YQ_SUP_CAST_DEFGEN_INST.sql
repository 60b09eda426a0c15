-- Instruments to which the default write-off by rating and duration applies, by process
-- code and validity.
CREATE TABLE YQ_SUP_CAST_DEFGEN_INST (
    PROCESO     VARCHAR(30) COLLATE RTRIM NOT NULL,
    FECHA_DESDE DATE NOT NULL,
    FECHA_HASTA DATE,
    INSTRUMENTO VARCHAR(10) COLLATE RTRIM NOT NULL
);
