-- The process code of the last adequacy-test run of each process date.
CREATE TABLE YQ_TSA_PROCESOS (
    FECHA_PROCESO DATETIME,
    EMPRESA       VARCHAR(10) COLLATE RTRIM,
    PROCESO       VARCHAR(30) COLLATE RTRIM
);
