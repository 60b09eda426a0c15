-- Book values of the holdings at a closing date, per operation line; the matching report of
-- tranches 9 and 10 reads the amortised cost at purchase rate in the company's currency.
CREATE TABLE YQ_SUP_1318_B1 (
    FECHA_PROCESO     DATETIME NOT NULL,
    EMPRESA           VARCHAR(10) COLLATE RTRIM NOT NULL,
    TRANSACCION       VARCHAR(10) COLLATE RTRIM NOT NULL,
    FOLIO_INTERNO     VARCHAR(15) COLLATE RTRIM NOT NULL,
    ITEM_OMD          NUMERIC NOT NULL,
    VALOR_PTE_MC_CPA  NUMERIC
);
CREATE INDEX iYQSUP1318B1 ON YQ_SUP_1318_B1 (FECHA_PROCESO, FOLIO_INTERNO, ITEM_OMD, TRANSACCION, EMPRESA);
