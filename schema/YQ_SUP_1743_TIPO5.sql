-- Equity forward and future positions of a company's portfolio at a closing date, one row per
-- position, kept by hand in their register.
-- A register (Empresa, Cartera, Fecha_Proceso) is written and replaced as a whole; its rows need not
-- be unique.
CREATE TABLE YQ_SUP_1743_TIPO5 (
    Empresa                   VARCHAR(10) COLLATE RTRIM NOT NULL,
    Cartera                   VARCHAR(10) COLLATE RTRIM NOT NULL,
    Fecha_Proceso             DATE NOT NULL,
    Instrumento               VARCHAR(5) COLLATE RTRIM,
    Folio_Operacion           NUMERIC,
    Item_Operacion            NUMERIC,
    Fecha_Compra              DATE,
    Fecha_Vencimiento         DATE,
    Plazo                     NUMERIC,
    Contraparte               VARCHAR(10) COLLATE RTRIM,
    Nombre_Contraparte        VARCHAR(60) COLLATE RTRIM,
    Nacionalidad              VARCHAR(2) COLLATE RTRIM,
    Relacionado               VARCHAR(2) COLLATE RTRIM,
    Clasif_Riesgo             VARCHAR(5) COLLATE RTRIM,
    Activo_Reserva_Fondo      VARCHAR(2) COLLATE RTRIM,
    Fondo                     VARCHAR(10) COLLATE RTRIM,
    Nombre_Fondo              VARCHAR(30) COLLATE RTRIM,
    Activo_Objeto             VARCHAR(30) COLLATE RTRIM,
    Monto_Activo_Objeto       NUMERIC,
    Moneda                    VARCHAR(4) COLLATE RTRIM,
    PrecioAcc_Futuro_Contrato NUMERIC,
    PrecioAcc_Futuro          NUMERIC,
    Tc_Ext_Dolar_Futuro       NUMERIC,
    Tc_Dolar_Observado        NUMERIC,
    Vertice_Acc               VARCHAR(10) COLLATE RTRIM,
    Monto_Vertice_Acc         NUMERIC,
    Monto_Vertice_UFUS        NUMERIC,
    Monto_Vertice_UF          NUMERIC
);
