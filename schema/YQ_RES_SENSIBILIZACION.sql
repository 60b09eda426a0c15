-- Values of the positions of a closing under a sensitivity process; a limit whose base is the
-- process's code compares them.
CREATE TABLE YQ_RES_SENSIBILIZACION (
    Fecha_Cierre        DATE NOT NULL,
    Empresa             VARCHAR(10) COLLATE RTRIM NOT NULL,
    Cartera             VARCHAR(10) COLLATE RTRIM NOT NULL,
    Transaccion         VARCHAR(10) COLLATE RTRIM NOT NULL,
    Folio_Interno       VARCHAR(20) COLLATE RTRIM NOT NULL,
    Item_Omd            NUMERIC NOT NULL,
    Proceso             VARCHAR(10) COLLATE RTRIM NOT NULL,
    Valor_Valuacion_MC  NUMERIC,
    PRIMARY KEY (Fecha_Cierre, Empresa, Transaccion, Folio_Interno, Item_Omd, Proceso)
);
