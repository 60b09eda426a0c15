-- The demo company's balance at the end of March 2024, from which a limits run takes its bases
-- on technical reserves (680,000 M$) and equity.
INSERT INTO YQ_FIN_BALANCE (Codigo_Identidad, codigo_cartera, Fecha_Cierre, Neto, Pasivo_Financieros, Riesgo,
                            Riesgo_en_Curso, Matematica, Siniestros, Adicional, BRAIZ_SIN_LEASING, Grupo_Emisor)
VALUES ('CORDILLERA', 'VIDA01', '2024-03-31', 120000000000, 30000000000, 95000000000, 40000000000, 610000000000,
        25000000000, 5000000000, 0, 'SIN CLASIF');

-- The valuation results of the demo closings carry the date their operation was made, which
-- tells a limits run what was already held.
UPDATE YQ_RES_MERCADO SET Fecha_Operacion = (SELECT o.Fecha_Operacion FROM YQ_TRA_OMD o
    WHERE o.Empresa = YQ_RES_MERCADO.Empresa AND o.Transaccion = YQ_RES_MERCADO.Transaccion
    AND o.Folio_Interno = YQ_RES_MERCADO.Folio_Interno)
WHERE Fecha_Operacion IS NULL;
