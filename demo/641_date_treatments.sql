-- Date treatments of settlements, fixings and month ends. A TAB UF coupon fixes its rate two
-- Chilean business days before the period starts, a SOFR coupon looks back five US business days
-- from the period's end; purchases settle two business days later but never in the next month.
INSERT INTO YQ_SYS_TRATAM (Codigo_Tratam, Cantidad, Unidad, Habiles, Antes_Despues, Referencia, Codigo_Pais, Dia, Condicion_Mes_Siguiente) VALUES ('TABUF-2H', 2, 'DIA', 'S', 'A', 'FECINIPER', 'CL', 0, 'N');
INSERT INTO YQ_SYS_TRATAM (Codigo_Tratam, Cantidad, Unidad, Habiles, Antes_Despues, Referencia, Codigo_Pais, Dia, Condicion_Mes_Siguiente) VALUES ('SOFR-5H', 5, 'DIA', 'S', 'A', 'FECVCTPER', 'US', 0, 'N');
INSERT INTO YQ_SYS_TRATAM (Codigo_Tratam, Cantidad, Unidad, Habiles, Antes_Despues, Referencia, Codigo_Pais, Dia, Condicion_Mes_Siguiente) VALUES ('COMP+2H', 2, 'DIA', 'S', 'D', 'FECCOMP', 'CL', 0, 'S');
INSERT INTO YQ_SYS_TRATAM (Codigo_Tratam, Cantidad, Unidad, Habiles, Antes_Despues, Referencia, Codigo_Pais, Dia, Condicion_Mes_Siguiente) VALUES ('PAGO+1H', 1, 'DIA', 'S', 'D', 'FECPAGO', 'CL', 0, 'N');
-- The last business day of the calculation month, and a month before maturity.
INSERT INTO YQ_SYS_TRATAM (Codigo_Tratam, Cantidad, Unidad, Habiles, Antes_Despues, Referencia, Codigo_Pais, Dia, Condicion_Mes_Siguiente) VALUES ('FINMESH', 0, 'DIA', 'S', 'A', 'FECCALC', 'CL', 31, 'N');
INSERT INTO YQ_SYS_TRATAM (Codigo_Tratam, Cantidad, Unidad, Habiles, Antes_Despues, Referencia, Codigo_Pais, Dia, Condicion_Mes_Siguiente) VALUES ('VCTO-1M', 1, 'MES', 'N', 'A', 'FECVCTO', 'CL', 0, 'N');
