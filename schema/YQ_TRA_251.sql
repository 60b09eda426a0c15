-- Second copy of the stored limit outcomes, kept for companies that ask for it.
CREATE TABLE YQ_TRA_251 (
    Empresa                    VARCHAR(10) COLLATE RTRIM NOT NULL,
    Cartera                    VARCHAR(30) COLLATE RTRIM NOT NULL,
    Fecha_Proceso              DATE NOT NULL,
    Proceso                    VARCHAR(10) COLLATE RTRIM NOT NULL,
    Codigo_Limite              VARCHAR(30) COLLATE RTRIM,
    Tipo_Limite                VARCHAR(10) COLLATE RTRIM,
    Emisor                     VARCHAR(10) COLLATE RTRIM,
    Instrumento                VARCHAR(10) COLLATE RTRIM,
    Nemotecnico                VARCHAR(30) COLLATE RTRIM,
    Moneda_Instrum             VARCHAR(15) COLLATE RTRIM,
    Grupo_Emisor               VARCHAR(10) COLLATE RTRIM,
    Porcentaje_Min             NUMERIC,
    Porcentaje                 NUMERIC,
    Valor_Pte_Cartera          NUMERIC,
    Minimo_Permitido           NUMERIC,
    Maximo_Permitido           NUMERIC,
    Matriz                     VARCHAR(10) COLLATE RTRIM,
    Series_Inscritas           VARCHAR(60) COLLATE RTRIM,
    Grupo_Cartera              VARCHAR(30) COLLATE RTRIM,
    Tipo_Clasif                VARCHAR(10) COLLATE RTRIM,
    Grupo_Clasif               NUMERIC,
    Moneda_Conversion_Informe  VARCHAR(15) COLLATE RTRIM,
    CREDENCIAL_DEUDOR          VARCHAR(20) COLLATE RTRIM,
    NOMBRE_DEUDOR              VARCHAR(60) COLLATE RTRIM,
    Id_Credito                 VARCHAR(30) COLLATE RTRIM
);
CREATE INDEX YQ_TRA_251_K ON YQ_TRA_251 (Empresa, Proceso, Fecha_Proceso, Cartera);
