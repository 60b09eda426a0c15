-- Note 8.1 work table that each run only empties for the user's company.
CREATE TABLE YQ_TEMP_NOTA_8_PASO2_2 (
    Pid                   NUMERIC NOT NULL,
    Empresa               VARCHAR(10) COLLATE RTRIM
);
