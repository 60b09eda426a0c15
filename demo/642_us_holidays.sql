-- Holidays of the US federal calendar that SOFR fixings skip: fixed days every year (0), and the
-- Mondays and Thursdays of the movable ones in 2024 and 2025.
INSERT INTO YQ_SYS_FERIADOS (Codigo_Division, Ano_Feriado, Mes_Feriado, Dia_Feriado) VALUES ('US', 0, 1, 1);    -- New Year's Day
INSERT INTO YQ_SYS_FERIADOS (Codigo_Division, Ano_Feriado, Mes_Feriado, Dia_Feriado) VALUES ('US', 0, 6, 19);   -- Juneteenth
INSERT INTO YQ_SYS_FERIADOS (Codigo_Division, Ano_Feriado, Mes_Feriado, Dia_Feriado) VALUES ('US', 0, 7, 4);    -- Independence Day
INSERT INTO YQ_SYS_FERIADOS (Codigo_Division, Ano_Feriado, Mes_Feriado, Dia_Feriado) VALUES ('US', 0, 11, 11);  -- Veterans Day
INSERT INTO YQ_SYS_FERIADOS (Codigo_Division, Ano_Feriado, Mes_Feriado, Dia_Feriado) VALUES ('US', 0, 12, 25);  -- Christmas Day
INSERT INTO YQ_SYS_FERIADOS (Codigo_Division, Ano_Feriado, Mes_Feriado, Dia_Feriado) VALUES ('US', 2024, 1, 15);   -- Martin Luther King Jr. Day
INSERT INTO YQ_SYS_FERIADOS (Codigo_Division, Ano_Feriado, Mes_Feriado, Dia_Feriado) VALUES ('US', 2024, 2, 19);   -- Washington's Birthday
INSERT INTO YQ_SYS_FERIADOS (Codigo_Division, Ano_Feriado, Mes_Feriado, Dia_Feriado) VALUES ('US', 2024, 5, 27);   -- Memorial Day
INSERT INTO YQ_SYS_FERIADOS (Codigo_Division, Ano_Feriado, Mes_Feriado, Dia_Feriado) VALUES ('US', 2024, 9, 2);    -- Labor Day
INSERT INTO YQ_SYS_FERIADOS (Codigo_Division, Ano_Feriado, Mes_Feriado, Dia_Feriado) VALUES ('US', 2024, 10, 14);  -- Columbus Day
INSERT INTO YQ_SYS_FERIADOS (Codigo_Division, Ano_Feriado, Mes_Feriado, Dia_Feriado) VALUES ('US', 2024, 11, 28);  -- Thanksgiving Day
INSERT INTO YQ_SYS_FERIADOS (Codigo_Division, Ano_Feriado, Mes_Feriado, Dia_Feriado) VALUES ('US', 2025, 1, 20);   -- Martin Luther King Jr. Day
INSERT INTO YQ_SYS_FERIADOS (Codigo_Division, Ano_Feriado, Mes_Feriado, Dia_Feriado) VALUES ('US', 2025, 2, 17);   -- Washington's Birthday
INSERT INTO YQ_SYS_FERIADOS (Codigo_Division, Ano_Feriado, Mes_Feriado, Dia_Feriado) VALUES ('US', 2025, 5, 26);   -- Memorial Day
INSERT INTO YQ_SYS_FERIADOS (Codigo_Division, Ano_Feriado, Mes_Feriado, Dia_Feriado) VALUES ('US', 2025, 9, 1);    -- Labor Day
INSERT INTO YQ_SYS_FERIADOS (Codigo_Division, Ano_Feriado, Mes_Feriado, Dia_Feriado) VALUES ('US', 2025, 10, 13);  -- Columbus Day
INSERT INTO YQ_SYS_FERIADOS (Codigo_Division, Ano_Feriado, Mes_Feriado, Dia_Feriado) VALUES ('US', 2025, 11, 27);  -- Thanksgiving Day
