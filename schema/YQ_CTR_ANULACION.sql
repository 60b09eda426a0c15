-- Annulled operations: every item of such a folio is left out of holdings.
CREATE TABLE YQ_CTR_ANULACION (
    Empresa      VARCHAR(10) COLLATE RTRIM NOT NULL,
    Transaccion  VARCHAR(10) COLLATE RTRIM NOT NULL,
    Folio        VARCHAR(20) COLLATE RTRIM NOT NULL,
    PRIMARY KEY (Empresa, Transaccion, Folio)
);
