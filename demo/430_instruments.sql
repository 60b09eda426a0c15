-- Instruments and tickers of the demo holdings: a Central Bank UF bond, two BancoEstado time
-- deposits (one matured in January 2024) and CMPC shares.
INSERT INTO YQ_FIN_INSTRUM (Cod_Instrumento, Nom_Instrumento, Tipo_Instrumento, Tip_Tas_Valor_PAR, Tip_Tas_Valor_PTE, SI_NO_DESCRIPTOR)
VALUES ('BCU', 'Bonos del Banco Central en UF', 'RF', 'TIR', 'TIR', 'S');
INSERT INTO YQ_FIN_INSTRUM (Cod_Instrumento, Nom_Instrumento, Tipo_Instrumento, Tip_Tas_Valor_PAR, Tip_Tas_Valor_PTE, SI_NO_DESCRIPTOR)
VALUES ('DPF', 'Depósitos a Plazo Fijo', 'RF', 'TIR', 'TIR', 'N');
INSERT INTO YQ_FIN_INSTRUM (Cod_Instrumento, Nom_Instrumento, Tipo_Instrumento, Tip_Tas_Valor_PAR, Tip_Tas_Valor_PTE, SI_NO_DESCRIPTOR)
VALUES ('ACC', 'Acciones', 'RV', NULL, NULL, 'N');

INSERT INTO YQ_FIN_NEM_RFIJA (Codigo_Nemotecnico, Fecha_Vig, Codigo_Identidad, Codigo_Instrumento, Serie, Fecha_Emision, Fecha_Vencimiento, Emision_Implicita, Cupones_Cortados)
VALUES ('BCU0300130', '2020-01-01', 'BCENTRAL', 'BCU', 'BCU0300130', '2020-01-01', '2030-01-01', 'N', 0);
INSERT INTO YQ_FIN_NEM_RFIJA (Codigo_Nemotecnico, Fecha_Vig, Codigo_Identidad, Codigo_Instrumento, Serie, Fecha_Emision, Fecha_Vencimiento, Emision_Implicita, Cupones_Cortados)
VALUES ('FNBES-160125', '2024-05-10', 'BESTADO', 'DPF', 'FNBES-160125', '2024-05-10', '2025-01-16', 'S', 0);

INSERT INTO YQ_FIN_NEM_RVARI (Codigo_Nemotecnico, Fecha_Desde, Fecha_Hasta, Codigo_Identidad, Codigo_Instrumento, Serie, Sector, Pais, Run, Moneda)
VALUES ('CMPC', '2000-01-01', NULL, 'CMPC', 'ACC', 'UNICA', 'FORESTAL', 'CL', '90222000-3', 'CLP');

-- Closing prices and stock-exchange presence of CMPC in the demo week (none on the weekend and on
-- the holiday of 29 June).
INSERT INTO YQ_FIN_PRECIOS (Nemotecnico, Tipo_Precio, Fecha_Precio, Tipo, Precio, Moneda) VALUES ('CMPC', 'CIERRE', '2024-06-26', NULL, 1850.10, 'CLP');
INSERT INTO YQ_FIN_PRECIOS (Nemotecnico, Tipo_Precio, Fecha_Precio, Tipo, Precio, Moneda) VALUES ('CMPC', 'CIERRE', '2024-06-27', NULL, 1872.00, 'CLP');
INSERT INTO YQ_FIN_PRECIOS (Nemotecnico, Tipo_Precio, Fecha_Precio, Tipo, Precio, Moneda) VALUES ('CMPC', 'CIERRE', '2024-06-28', NULL, 1893.50, 'CLP');
INSERT INTO YQ_FIN_PRECIOS (Nemotecnico, Tipo_Precio, Fecha_Precio, Tipo, Precio) VALUES ('CMPC', 'PRESENCIA', '2024-06-28', NULL, 100);

-- Risk ratings, best first.
INSERT INTO YQ_FIN_NRO_RIESGOS (Codigo, Nro_Riesgo, Factor, Valor_Riesgo, Tipo_Plazo, Nivel_Equiv, Tipo_Clasif) VALUES ('AAA', 1, 1, 1, 'LP', 'AAA', 'LP');
INSERT INTO YQ_FIN_NRO_RIESGOS (Codigo, Nro_Riesgo, Factor, Valor_Riesgo, Tipo_Plazo, Nivel_Equiv, Tipo_Clasif) VALUES ('AA+', 2, 1, 2, 'LP', 'AA', 'LP');
INSERT INTO YQ_FIN_NRO_RIESGOS (Codigo, Nro_Riesgo, Factor, Valor_Riesgo, Tipo_Plazo, Nivel_Equiv, Tipo_Clasif) VALUES ('AA', 3, 1, 3, 'LP', 'AA', 'LP');
INSERT INTO YQ_FIN_NRO_RIESGOS (Codigo, Nro_Riesgo, Factor, Valor_Riesgo, Tipo_Plazo, Nivel_Equiv, Tipo_Clasif) VALUES ('AA-', 4, 1, 4, 'LP', 'AA', 'LP');
INSERT INTO YQ_FIN_NRO_RIESGOS (Codigo, Nro_Riesgo, Factor, Valor_Riesgo, Tipo_Plazo, Nivel_Equiv, Tipo_Clasif) VALUES ('A+', 5, 1, 5, 'LP', 'A', 'LP');
INSERT INTO YQ_FIN_NRO_RIESGOS (Codigo, Nro_Riesgo, Factor, Valor_Riesgo, Tipo_Plazo, Nivel_Equiv, Tipo_Clasif) VALUES ('A', 6, 1, 6, 'LP', 'A', 'LP');
INSERT INTO YQ_FIN_NRO_RIESGOS (Codigo, Nro_Riesgo, Factor, Valor_Riesgo, Tipo_Plazo, Nivel_Equiv, Tipo_Clasif) VALUES ('A-', 7, 1, 7, 'LP', 'A', 'LP');
INSERT INTO YQ_FIN_NRO_RIESGOS (Codigo, Nro_Riesgo, Factor, Valor_Riesgo, Tipo_Plazo, Nivel_Equiv, Tipo_Clasif) VALUES ('BBB+', 8, 1, 8, 'LP', 'BBB', 'LP');
INSERT INTO YQ_FIN_NRO_RIESGOS (Codigo, Nro_Riesgo, Factor, Valor_Riesgo, Tipo_Plazo, Nivel_Equiv, Tipo_Clasif) VALUES ('BBB', 9, 1, 9, 'LP', 'BBB', 'LP');
INSERT INTO YQ_FIN_NRO_RIESGOS (Codigo, Nro_Riesgo, Factor, Valor_Riesgo, Tipo_Plazo, Nivel_Equiv, Tipo_Clasif) VALUES ('BBB-', 10, 1, 10, 'LP', 'BBB', 'LP');
INSERT INTO YQ_FIN_NRO_RIESGOS (Codigo, Nro_Riesgo, Factor, Valor_Riesgo, Tipo_Plazo, Nivel_Equiv, Tipo_Clasif) VALUES ('N-1', 11, 1, 11, 'CP', 'N-1', 'CP');
INSERT INTO YQ_FIN_NRO_RIESGOS (Codigo, Nro_Riesgo, Factor, Valor_Riesgo, Tipo_Plazo, Nivel_Equiv, Tipo_Clasif) VALUES ('N-2', 12, 1, 12, 'CP', 'N-2', 'CP');

-- Maturity brackets of the projections: up to 3 months, 3 to 12 months, 1 to 2 years, 2 to 5 years.
INSERT INTO YQ_FIN_DET_TRAMOS (Codigo_Tramifica, Item_Orden, Codigo_Tramo, Unidad_Medida, Nro_De_Veces) VALUES ('PLAZOS', 1, 'T1', 'MES', 3);
INSERT INTO YQ_FIN_DET_TRAMOS (Codigo_Tramifica, Item_Orden, Codigo_Tramo, Unidad_Medida, Nro_De_Veces) VALUES ('PLAZOS', 2, 'T2', 'MES', 9);
INSERT INTO YQ_FIN_DET_TRAMOS (Codigo_Tramifica, Item_Orden, Codigo_Tramo, Unidad_Medida, Nro_De_Veces) VALUES ('PLAZOS', 3, 'T3', 'ANO', 1);
INSERT INTO YQ_FIN_DET_TRAMOS (Codigo_Tramifica, Item_Orden, Codigo_Tramo, Unidad_Medida, Nro_De_Veces) VALUES ('PLAZOS', 4, 'T4', 'ANO', 3);
