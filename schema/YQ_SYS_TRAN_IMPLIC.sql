-- What a transaction code implies. Company codes and pseudo-codes ("LIMITES", "VCTOS") carry the
-- installation's switches the same way.
CREATE TABLE YQ_SYS_TRAN_IMPLIC (
    Codigo_Transaccion  VARCHAR(20) COLLATE RTRIM NOT NULL,
    Implicancia         VARCHAR(20) COLLATE RTRIM NOT NULL,
    PRIMARY KEY (Codigo_Transaccion, Implicancia)
);
