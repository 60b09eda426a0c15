-- Transaction codes of the demo operations: purchases and sales of fixed income (CRF, VRF) and
-- equities (CRV, VRV).
INSERT INTO YQ_SYS_TRAN_IMPLIC (Codigo_Transaccion, Implicancia) VALUES ('CRF', 'COMPRA');
INSERT INTO YQ_SYS_TRAN_IMPLIC (Codigo_Transaccion, Implicancia) VALUES ('VRF', 'VENTA');
INSERT INTO YQ_SYS_TRAN_IMPLIC (Codigo_Transaccion, Implicancia) VALUES ('CRV', 'COMPRA');
INSERT INTO YQ_SYS_TRAN_IMPLIC (Codigo_Transaccion, Implicancia) VALUES ('VRV', 'VENTA');

-- The embedded database has no TRUNCATE TABLE: work tables are emptied with DELETE FROM.
INSERT INTO YQ_SYS_TRAN_IMPLIC (Codigo_Transaccion, Implicancia) VALUES ('VCTOS', 'DELETE');
