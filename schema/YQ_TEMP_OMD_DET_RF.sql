-- A run's fixed-income items as held per portfolio at its date, after re-allocations. Pid is the
-- run id as text; Fecha_Creacion lets a later run clear what an interrupted one left behind.
CREATE TABLE YQ_TEMP_OMD_DET_RF (
    Pid                 VARCHAR(20) COLLATE RTRIM NOT NULL,
    Fecha_Creacion      DATETIME,
    Empresa             VARCHAR(10) COLLATE RTRIM NOT NULL,
    Transaccion         VARCHAR(10) COLLATE RTRIM NOT NULL,
    Folio_Interno       VARCHAR(20) COLLATE RTRIM NOT NULL,
    Item_Omd            NUMERIC NOT NULL,
    Cartera             VARCHAR(10) COLLATE RTRIM,
    Nemotecnico         VARCHAR(20) COLLATE RTRIM,
    Tipo_Instrum        VARCHAR(1) COLLATE RTRIM,
    Emisor              VARCHAR(10) COLLATE RTRIM,
    Instrumento         VARCHAR(10) COLLATE RTRIM,
    Serie               VARCHAR(20) COLLATE RTRIM,
    Moneda_Instrum      VARCHAR(15) COLLATE RTRIM,
    Fecha_Emision       DATE,
    Fecha_Vencimiento   DATE,
    Valor_Nominal       NUMERIC,
    Tasa_Mercado        NUMERIC,
    Tasa_Emision        NUMERIC,
    Tipo_Nominales      VARCHAR(10) COLLATE RTRIM,
    Porcen_Valor_PAR    NUMERIC,
    Tasa_Estimada       NUMERIC,
    Valor_Invertido_MC  NUMERIC,
    Valor_Invertido_UM  NUMERIC,
    Tasa_Base_Pacto     VARCHAR(10) COLLATE RTRIM,
    Tasa_Pacto          NUMERIC,
    Moneda_Pacto        VARCHAR(15) COLLATE RTRIM,
    Valor_Pactado_UM    NUMERIC,
    Fecha_Vcto_Pacto    DATE,
    Custodia_Dest       VARCHAR(10) COLLATE RTRIM,
    Valor_Pactado_MC    NUMERIC,
    Tasa_Financiera     NUMERIC,
    PRIMARY KEY (Pid, Empresa, Transaccion, Folio_Interno, Item_Omd)
);
-- A run's items of a ticker in a portfolio (units lent of an equity position).
CREATE INDEX YQ_TEMP_OMD_DET_RF_NEMO ON YQ_TEMP_OMD_DET_RF (Pid, Empresa, Cartera, Nemotecnico);
