-- Effective payment days: coupons of a ticker, a series, or an instrument in a country are paid
-- Cantidad units ("DIA", "MES", "ANO") before ("A") or after their maturity, in business days
-- when Habiles is "S"; Item_Afecta "TIPOCAMBIO" moves only the exchange date.
CREATE TABLE YQ_FIN_DIAS_EFEC_PAGO (
    Codigo_Pais         VARCHAR(10) COLLATE RTRIM,
    Codigo_Emisor       VARCHAR(10) COLLATE RTRIM,
    Codigo_Instrumento  VARCHAR(10) COLLATE RTRIM,
    Serie               VARCHAR(20) COLLATE RTRIM,
    Nemotecnico         VARCHAR(20) COLLATE RTRIM,
    Fecha_Desde         DATE NOT NULL,
    Fecha_Hasta         DATE,
    Cantidad            NUMERIC,
    Unidad              VARCHAR(3) COLLATE RTRIM,
    Habiles             VARCHAR(1) COLLATE RTRIM,
    Antes_Despues       VARCHAR(1) COLLATE RTRIM,
    Item_Afecta         VARCHAR(15) COLLATE RTRIM
);
