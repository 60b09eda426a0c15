-- The bank bond the template of prices or rates by ticker (TSA and CBR maintainers) gives as its
-- sample, so that the template's own sample line loads on the demo. No portfolio holds it.
INSERT INTO YQ_FIN_NEM_RFIJA (Codigo_Nemotecnico, Fecha_Vig, Codigo_Identidad, Codigo_Instrumento, Serie, Fecha_Emision, Fecha_Vencimiento, Emision_Implicita, Cupones_Cortados)
VALUES ('BSTDS-AF', '2015-01-01', 'BSANTANDER', 'BB', 'BSTDS-AF', '2015-01-01', '2035-01-01', 'N', 0);
