-- An impairment of the closing of 28 June 2024 on the corporate bond BCMPC-H of VIDA01 (folio 8502):
-- 1,250,000 pesos under the default impairment process, from the institution's own model. The B1
-- file reports it as the holding's provision and lowers its final value by it.
INSERT INTO YQ_RES_PROV_IMPAIRMENT (Codigo_Proceso, Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde, Valor, Modelo_Propio, DETERIORO_UNITARIO, Moneda, Tipo_Carga)
VALUES ('PROV-1629', 'CORDILLERA', 'CRF', '8502', 1, '2024-06-28', 1250000, 'SI', 250, 'CLP', 'MAN');
