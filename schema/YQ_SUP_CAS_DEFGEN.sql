-- General default write-off of the adequacy test: the percentage per risk classification, by
-- process (or scenario) code and validity.
CREATE TABLE YQ_SUP_CAS_DEFGEN (
    PROCESO       VARCHAR(30) COLLATE RTRIM NOT NULL,
    FECHA_DESDE   DATE NOT NULL,
    FECHA_HASTA   DATE,
    CLASIFICACION VARCHAR(10) COLLATE RTRIM NOT NULL,
    PTJE_CASTIGO  NUMERIC
);
