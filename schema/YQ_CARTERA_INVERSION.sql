-- Note 13.5: one row per line of the investment portfolio information (investment type, amounts
-- by valuation, CUI part, custodiable part and custody detail) for a closing date and the user's
-- company. Percentages and names are null where the line has none.
CREATE TABLE YQ_CARTERA_INVERSION (
    Fecha_Cierre            DATE NOT NULL,
    Empresa                 VARCHAR(10) COLLATE RTRIM NOT NULL,
    Tipo_Inversion          VARCHAR(30) COLLATE RTRIM,
    Monto_Fecu              NUMERIC,
    Monto_Cui               NUMERIC,
    Total_Inversion         NUMERIC,
    Inversion_Custodiable   NUMERIC,
    Porcen_Custodiable      NUMERIC,
    Monto_DCV               NUMERIC,
    Porcen_Total_Inv_DCV    NUMERIC,
    Porcen_Inv_Cust_DCV     NUMERIC,
    Nombre_DCV              VARCHAR(30) COLLATE RTRIM,
    Monto_Banco             NUMERIC,
    Porcen_Total_Inv_Banco  NUMERIC,
    Nombre_Banco            VARCHAR(30) COLLATE RTRIM,
    Monto_Otro              NUMERIC,
    Porcen_Total_Inv_Otro   NUMERIC,
    Nombre_Otro             VARCHAR(30) COLLATE RTRIM,
    Monto_Cia               NUMERIC,
    Porcen_Total_Inv_Cia    NUMERIC,
    Costo_Amortizado        NUMERIC,
    Valor_Razonable         NUMERIC
);
