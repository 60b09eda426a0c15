-- Positions listed for the TSA calculation of a closing date, by process.
CREATE TABLE YQ_SUP_TSA_INCLUYE (
    Fecha_Cierre   DATE NOT NULL,
    Empresa        VARCHAR(10) COLLATE RTRIM NOT NULL,
    Transaccion    VARCHAR(10) COLLATE RTRIM NOT NULL,
    Folio_Interno  VARCHAR(20) COLLATE RTRIM NOT NULL,
    Item_Omd       NUMERIC NOT NULL,
    Proceso        VARCHAR(20) COLLATE RTRIM
);
