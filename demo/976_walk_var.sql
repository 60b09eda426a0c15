-- The holdings chosen for the VaR variants, so that "Genera VaR" and the selection windows have a
-- selection to start from: for file B1 the central bank bond of VIDA01 at the 28/06/2024 closing,
-- for file B5 the Treasury note at the 30/01/2026 closing (the demo's only foreign debt).
INSERT INTO YQ_SUP_148_FOLIOS VALUES ('CORDILLERA', 'CRF', '1001', 1, '2024-06-28');
INSERT INTO YQ_SUP_148_B5_FOLIOS VALUES ('CORDILLERA', 'CRF', '90301', 1, '2026-01-30');
