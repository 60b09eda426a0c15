-- An adequacy test of its own for a position in dollars: process PROC-USD at the closing of
-- 30/01/2026, for the Treasury note of VIDA01 (folio 90301) once it is marked in the selection of
-- operations. Dollars are neither the test's currency nor an additional one, so the note enters at
-- its market value in month 1, converted at the dollar of the date; one liability falls in month 12.
INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad, Valor_Moneda, Tipo)
VALUES ('USD', 'BC', 'CLP', '2026-01-30', 924.05, NULL);
INSERT INTO YQ_SUP_TSA_FLUJOS_PASIVOS (PROCESO, FECHA_PROCESO, ORIGEN_FLUJO, CODIGO_FLUJO, TRAMO, VALOR_FLUJO_ORIGINAL,
    GASTOS_OPERACIONALES, AJUSTES, VALOR_FLUJO_AJUSTADO)
VALUES ('PROC-USD', '2026-01-30', 'PASIVOS', 'PASIVOS', 12, 480000000, 0, 0, 480000000);
