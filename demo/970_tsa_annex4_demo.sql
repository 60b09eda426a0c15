-- The adequacy test of 28/06/2024 as a newcomer runs it, and its Annex 4. The run takes two more
-- bonds of VIDA01: BEST-D, whose AA+ rating is written off by 0.10 %, and BCMPC-H, which prepays
-- 10 % of its balance at its next coupon. UF bonds develop their coupons in pesos, the summary
-- reads its conversion currency, and an annuity of 7,800,000 a month from month 4 to month 96
-- follows the first three months of liabilities, so the differences have a return rate of about 4 %.
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('CIR-188', 'MON_ADIC', 'UF');
INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('CIR-188', 'Mon_Conver', 'CLP');

INSERT INTO YQ_SUP_TSA_INCLUYE (Fecha_Cierre, Empresa, Transaccion, Folio_Interno, Item_Omd, Proceso, Incluye_en_Detalle)
VALUES ('2024-06-28', 'CORDILLERA', 'CRF', '8501', 1, 'PROC-TSA', 'S');
INSERT INTO YQ_SUP_TSA_INCLUYE (Fecha_Cierre, Empresa, Transaccion, Folio_Interno, Item_Omd, Proceso, Incluye_en_Detalle)
VALUES ('2024-06-28', 'CORDILLERA', 'CRF', '8502', 1, 'PROC-TSA', 'S');
INSERT INTO YQ_FIN_TASA_SEGUN_FUENTE (PROCESO, FUENTE, NEMOTECNICO, FECHA, VALOR)
VALUES ('PROC-TSA', 'PROMPREPAG', 'BCMPC-H', '2024-06-28', 10);

INSERT INTO YQ_SUP_TSA_FLUJOS_PASIVOS (PROCESO, FECHA_PROCESO, ORIGEN_FLUJO, CODIGO_FLUJO, TRAMO, VALOR_FLUJO_ORIGINAL,
    GASTOS_OPERACIONALES, AJUSTES, VALOR_FLUJO_AJUSTADO)
WITH RECURSIVE meses(tramo) AS (SELECT 4 UNION ALL SELECT tramo + 1 FROM meses WHERE tramo < 96)
SELECT 'PROC-TSA', '2024-06-28', 'PASIVOS', 'PASIVOS', tramo, 7600000, 200000, 0, 7800000 FROM meses;

-- Table 5 groups every instrument the run reaches; equities and bank bonds have classes of their own.
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('CLATSA', 3, 3, 'Renta variable [RV]', 3, 1);
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('CLATSA', 4, 4, 'Bancarios [BAN]', 4, 1);
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('CLATSA', 5, 5, 'Corporativos [CORP]', 5, 1);
INSERT INTO YQ_SYS_CLASIF_OBJ (Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('INSTRUM', 'ACC', 'CLATSA', 3);
INSERT INTO YQ_SYS_CLASIF_OBJ (Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('INSTRUM', 'BB', 'CLATSA', 4);
INSERT INTO YQ_SYS_CLASIF_OBJ (Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('INSTRUM', 'DPF', 'CLATSA', 4);
INSERT INTO YQ_SYS_CLASIF_OBJ (Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('INSTRUM', 'BE', 'CLATSA', 5);

-- Table 4: the technical reserves and equity of the period, in UF.
INSERT INTO YQ_SUP_TSA_RESTECPAT (EMPRESA, PERIODO, RT_TSA, PATRIMONIO_NETO, RT_EEFF, RESERVA_VALOR_FONDO, TOTAL_ACTIVOS_TSA)
VALUES ('CORDILLERA', '2024-06-28', 21500, 9800, 22100, 0, 23400);
