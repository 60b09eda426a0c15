-- Repo positions of a company's portfolio at a closing date, one row per repo, loaded from the repo
-- operations valued at the closing date and completed by hand in their register.
-- A register (Empresa, Cartera, Fecha_Proceso) is written and replaced as a whole; its rows need not
-- be unique.
CREATE TABLE YQ_SUP_1743_TIPO7 (
    Empresa              VARCHAR(10) COLLATE RTRIM NOT NULL,
    Cartera              VARCHAR(10) COLLATE RTRIM NOT NULL,
    Fecha_Proceso        DATE NOT NULL,
    Tipo_Operacion       VARCHAR(5) COLLATE RTRIM,
    Folio_Operacion      NUMERIC,
    Item_Operacion       NUMERIC,
    Fecha_Compra         DATE,
    Fecha_Vencimiento    DATE,
    Plazo                NUMERIC,
    Contraparte          VARCHAR(10) COLLATE RTRIM,
    Nombre_Contraparte   VARCHAR(60) COLLATE RTRIM,
    Nacionalidad         VARCHAR(2) COLLATE RTRIM,
    Relacionado          VARCHAR(2) COLLATE RTRIM,
    Activo_Objeto_Nombre VARCHAR(30) COLLATE RTRIM,
    Activo_Objeto_Monto  NUMERIC,
    Moneda_Inst          VARCHAR(4) COLLATE RTRIM,
    Serie                VARCHAR(30) COLLATE RTRIM,
    Nro_Rut              NUMERIC,
    Nro_Rut_DV           VARCHAR(1) COLLATE RTRIM,
    Nominales            NUMERIC,
    Tir_Compra           NUMERIC,
    Tasa_Emision         NUMERIC,
    Tasa_Futuro_Contrato NUMERIC,
    Tasa_O_Precio_Mdo    NUMERIC,
    Tc_Ext_Dolar         NUMERIC,
    Tc_Dolar_Observado   NUMERIC,
    Vertice_Rf_Nombre    VARCHAR(10) COLLATE RTRIM,
    Vertice_Rf_Monto     NUMERIC,
    Vertice_Uf_Us        NUMERIC,
    Vertice_Uf           NUMERIC,
    Valor_Mercado        NUMERIC,
    Moneda_Mdo           VARCHAR(4) COLLATE RTRIM,
    Valor_Pacto          NUMERIC
);
