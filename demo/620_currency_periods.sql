-- Monthly units (the CPI) are stored at the last day of their month and published in the next
-- one: a date reads the value of the last day of the month before.
INSERT INTO YQ_SYS_PERIODO_DET (Tipo_Unidad, Unidad, Mes_Referencia, Dia_Referencia) VALUES ('TIEMPO', 'MES', 0, 31);
