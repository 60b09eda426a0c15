-- Closings of the accounting books by process and company (and portfolio, when given): nothing
-- may be posted on or before a closing whose Estado is "VIGENTE".
CREATE TABLE YQ_CON_CIERRE (
    Proceso       VARCHAR(10) COLLATE RTRIM NOT NULL,
    Empresa       VARCHAR(10) COLLATE RTRIM NOT NULL,
    Cartera       VARCHAR(10) COLLATE RTRIM,
    Fecha_Cierre  DATE NOT NULL,
    Estado        VARCHAR(10) COLLATE RTRIM
);
