-- The rows of the last CI catalogue of the CNSF (Mexico): the titles of a closing not in the
-- supervisor's series catalogue, with the keys of their positions; written in this order. The
-- last coupon paid is named without accent so that every driver and database takes the name.
CREATE TABLE YQ_MEXICO_CI (
    TIPO_DE_COMPANIA         VARCHAR(10) COLLATE RTRIM,
    CLAVE_DE_COMPANIA        VARCHAR(10) COLLATE RTRIM,
    FECHA_DE_REPORTE         DATE,
    CLAVE_DEL_EMISOR         VARCHAR(30) COLLATE RTRIM,
    TIPO_DE_VALOR            VARCHAR(30) COLLATE RTRIM,
    SERIE                    VARCHAR(30) COLLATE RTRIM,
    CLAVE_DE_LA_MONEDA       VARCHAR(30) COLLATE RTRIM,
    TIPO_DE_EMISOR           VARCHAR(10) COLLATE RTRIM,
    FECHA_DE_EMISION         DATE,
    FECHA_DE_VENCIMIENTO     DATE,
    VALOR_NOMINAL            NUMERIC,
    TIPO_DE_MODELO           VARCHAR(10) COLLATE RTRIM,
    TASA_CUPON               NUMERIC,
    PLAZO_DEL_CUPON          VARCHAR(20) COLLATE RTRIM,
    CLAVE_TASA_REFERENCIA    VARCHAR(20) COLLATE RTRIM,
    SOBRETASA                NUMERIC,
    CUPON_VIGENTE            NUMERIC,
    TASA_DEL_CUPON_VIGENTE   NUMERIC,
    ULTIMO_CUPON_PAGADO      NUMERIC,
    EMPRESA_XJV              VARCHAR(10) COLLATE RTRIM,
    TRANSACCION_XJV          VARCHAR(10) COLLATE RTRIM,
    FOLIO_INTERNO_XJV        VARCHAR(20) COLLATE RTRIM,
    ITEM_OMD_XJV             NUMERIC,
    NENMOTECNMICO_XJV        VARCHAR(30) COLLATE RTRIM,
    EMISOR_XJV               VARCHAR(10) COLLATE RTRIM,
    INSTRUMENTO_XJV          VARCHAR(10) COLLATE RTRIM,
    SERIE_XJV                VARCHAR(20) COLLATE RTRIM
);
