-- The recognition bond of folio 8508, matured on 15 May 2024, is collected on 15 January 2026: the
-- closings up to the end of 2025 still see it waiting for its collection, and the B1 read steps of
-- 2026 (30/01/2026, 27/02/2026) no longer select it. Its amounts stay those of its maturity, so the
-- earlier closings report it whole, as before.
UPDATE YQ_TRA_OMD_DAT_ADI SET Fecha_Cobro = '2026-01-15'
WHERE Empresa = 'CORDILLERA' AND Transaccion = 'CRF' AND Folio_Interno = '8508' AND Item_Omd = 1;
