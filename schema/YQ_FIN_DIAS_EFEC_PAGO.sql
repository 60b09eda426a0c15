-- Effective payment days: coupons of a ticker, a series, or an instrument in a country are paid
-- Cantidad units ("DIA", "MES", "ANO") before ("A") or after their maturity, in business days
-- when Habiles is "S"; Item_Afecta "TIPOCAMBIO" moves only the exchange date.
CREATE TABLE YQ_FIN_DIAS_EFEC_PAGO (
    Codigo_Pais         VARCHAR(10),
    Codigo_Emisor       VARCHAR(10),
    Codigo_Instrumento  VARCHAR(10),
    Serie               VARCHAR(20),
    Nemotecnico         VARCHAR(20),
    Fecha_Desde         DATE NOT NULL,
    Fecha_Hasta         DATE,
    Cantidad            NUMERIC,
    Unidad              VARCHAR(3),
    Habiles             VARCHAR(1),
    Antes_Despues       VARCHAR(1),
    Item_Afecta         VARCHAR(15)
);
