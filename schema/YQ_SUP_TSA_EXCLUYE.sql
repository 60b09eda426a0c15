-- Operations kept out of the candidate lists of the adequacy-test inclusion windows, by
-- closing date and process code.
CREATE TABLE YQ_SUP_TSA_EXCLUYE (
    Fecha_Cierre  DATE NOT NULL,
    Empresa       VARCHAR(10) COLLATE RTRIM NOT NULL,
    Transaccion   VARCHAR(10) COLLATE RTRIM NOT NULL,
    Folio_Interno VARCHAR(20) COLLATE RTRIM NOT NULL,
    Item_Omd      NUMERIC NOT NULL,
    Proceso       VARCHAR(20) COLLATE RTRIM
);
