-- The repurchase commitments on financial instruments of a closing date: one row per operation item
-- of a company, the amounts in the unit chosen when the rows were made.
CREATE TABLE YQ_COMPROMISO_INSTRUM (
    Fecha_Cierre              DATE NOT NULL,
    Empresa                   VARCHAR(10) COLLATE RTRIM NOT NULL,
    Cartera                   VARCHAR(10) COLLATE RTRIM,
    Folio_Interno             VARCHAR(20) COLLATE RTRIM,
    Item_Omd                  NUMERIC,
    Transaccion               VARCHAR(10) COLLATE RTRIM,
    Contraparte               VARCHAR(10) COLLATE RTRIM,
    Pais                      VARCHAR(10) COLLATE RTRIM,
    Nemotecnico               VARCHAR(30) COLLATE RTRIM,
    Instrumento               VARCHAR(10) COLLATE RTRIM,
    Instrumento_Equiv         VARCHAR(10) COLLATE RTRIM,
    Emisor                    VARCHAR(10) COLLATE RTRIM,
    Serie                     VARCHAR(30) COLLATE RTRIM,
    Valor_Nominal             NUMERIC,
    Valor_Inicial             NUMERIC,
    Valor_Pactado             NUMERIC,
    Moneda_Instrum            VARCHAR(15) COLLATE RTRIM,
    Tasa_Pacto                NUMERIC,
    Fecha_Operacion           DATE,
    Fecha_Vcto                DATE,
    Interes_Devengado         NUMERIC,
    Valor_Mercado_Fec_Inf     NUMERIC,
    Valorizacion_Fecha_Cierre NUMERIC
);
