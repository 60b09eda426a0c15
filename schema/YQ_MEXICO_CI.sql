-- The rows of the last CI catalogue of the CNSF (Mexico): the titles of a closing not in the
-- supervisor's series catalogue, with the keys of their positions; written in this order. The
-- last coupon paid is named without accent so that every driver and database takes the name.
CREATE TABLE YQ_MEXICO_CI (
    TIPO_DE_COMPANIA         VARCHAR(10),
    CLAVE_DE_COMPANIA        VARCHAR(10),
    FECHA_DE_REPORTE         DATE,
    CLAVE_DEL_EMISOR         VARCHAR(30),
    TIPO_DE_VALOR            VARCHAR(30),
    SERIE                    VARCHAR(30),
    CLAVE_DE_LA_MONEDA       VARCHAR(30),
    TIPO_DE_EMISOR           VARCHAR(10),
    FECHA_DE_EMISION         DATE,
    FECHA_DE_VENCIMIENTO     DATE,
    VALOR_NOMINAL            NUMERIC,
    TIPO_DE_MODELO           VARCHAR(10),
    TASA_CUPON               NUMERIC,
    PLAZO_DEL_CUPON          VARCHAR(20),
    CLAVE_TASA_REFERENCIA    VARCHAR(20),
    SOBRETASA                NUMERIC,
    CUPON_VIGENTE            NUMERIC,
    TASA_DEL_CUPON_VIGENTE   NUMERIC,
    ULTIMO_CUPON_PAGADO      NUMERIC,
    EMPRESA_XJV              VARCHAR(10),
    TRANSACCION_XJV          VARCHAR(10),
    FOLIO_INTERNO_XJV        VARCHAR(20),
    ITEM_OMD_XJV             NUMERIC,
    NENMOTECNMICO_XJV        VARCHAR(30),
    EMISOR_XJV               VARCHAR(10),
    INSTRUMENTO_XJV          VARCHAR(10),
    SERIE_XJV                VARCHAR(20)
);
