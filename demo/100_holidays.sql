-- Public holidays of Chile. Days fixed by law are stored once with year 0 (every year); movable
-- days, days moved to a Monday or Friday and election days are stored for their year (2023-2025).
-- The calendar is kept under the country "CL" (the user's country) and copied below to the
-- demo company's commune "13114" (Las Condes), which has no holidays of its own.
INSERT INTO YQ_SYS_FERIADOS (Codigo_Division, Ano_Feriado, Mes_Feriado, Dia_Feriado)
VALUES ('CL', 0, 1, 1);  -- Año Nuevo
INSERT INTO YQ_SYS_FERIADOS (Codigo_Division, Ano_Feriado, Mes_Feriado, Dia_Feriado)
VALUES ('CL', 0, 5, 1);  -- Día Nacional del Trabajo
INSERT INTO YQ_SYS_FERIADOS (Codigo_Division, Ano_Feriado, Mes_Feriado, Dia_Feriado)
VALUES ('CL', 0, 5, 21);  -- Día de las Glorias Navales
INSERT INTO YQ_SYS_FERIADOS (Codigo_Division, Ano_Feriado, Mes_Feriado, Dia_Feriado)
VALUES ('CL', 0, 7, 16);  -- Día de la Virgen del Carmen
INSERT INTO YQ_SYS_FERIADOS (Codigo_Division, Ano_Feriado, Mes_Feriado, Dia_Feriado)
VALUES ('CL', 0, 8, 15);  -- Asunción de la Virgen
INSERT INTO YQ_SYS_FERIADOS (Codigo_Division, Ano_Feriado, Mes_Feriado, Dia_Feriado)
VALUES ('CL', 0, 9, 18);  -- Independencia Nacional
INSERT INTO YQ_SYS_FERIADOS (Codigo_Division, Ano_Feriado, Mes_Feriado, Dia_Feriado)
VALUES ('CL', 0, 9, 19);  -- Día de las Glorias del Ejército
INSERT INTO YQ_SYS_FERIADOS (Codigo_Division, Ano_Feriado, Mes_Feriado, Dia_Feriado)
VALUES ('CL', 0, 11, 1);  -- Día de Todos los Santos
INSERT INTO YQ_SYS_FERIADOS (Codigo_Division, Ano_Feriado, Mes_Feriado, Dia_Feriado)
VALUES ('CL', 0, 12, 8);  -- Inmaculada Concepción
INSERT INTO YQ_SYS_FERIADOS (Codigo_Division, Ano_Feriado, Mes_Feriado, Dia_Feriado)
VALUES ('CL', 0, 12, 25);  -- Navidad

INSERT INTO YQ_SYS_FERIADOS (Codigo_Division, Ano_Feriado, Mes_Feriado, Dia_Feriado)
VALUES ('CL', 2023, 1, 2);  -- Feriado adicional por Año Nuevo en domingo
INSERT INTO YQ_SYS_FERIADOS (Codigo_Division, Ano_Feriado, Mes_Feriado, Dia_Feriado)
VALUES ('CL', 2023, 4, 7);  -- Viernes Santo
INSERT INTO YQ_SYS_FERIADOS (Codigo_Division, Ano_Feriado, Mes_Feriado, Dia_Feriado)
VALUES ('CL', 2023, 4, 8);  -- Sábado Santo
INSERT INTO YQ_SYS_FERIADOS (Codigo_Division, Ano_Feriado, Mes_Feriado, Dia_Feriado)
VALUES ('CL', 2023, 5, 7);  -- Elección de Consejeros Constitucionales
INSERT INTO YQ_SYS_FERIADOS (Codigo_Division, Ano_Feriado, Mes_Feriado, Dia_Feriado)
VALUES ('CL', 2023, 6, 21);  -- Día Nacional de los Pueblos Indígenas
INSERT INTO YQ_SYS_FERIADOS (Codigo_Division, Ano_Feriado, Mes_Feriado, Dia_Feriado)
VALUES ('CL', 2023, 6, 26);  -- San Pedro y San Pablo (trasladado)
INSERT INTO YQ_SYS_FERIADOS (Codigo_Division, Ano_Feriado, Mes_Feriado, Dia_Feriado)
VALUES ('CL', 2023, 10, 9);  -- Encuentro de Dos Mundos (trasladado)
INSERT INTO YQ_SYS_FERIADOS (Codigo_Division, Ano_Feriado, Mes_Feriado, Dia_Feriado)
VALUES ('CL', 2023, 10, 27);  -- Día de las Iglesias Evangélicas y Protestantes (trasladado)
INSERT INTO YQ_SYS_FERIADOS (Codigo_Division, Ano_Feriado, Mes_Feriado, Dia_Feriado)
VALUES ('CL', 2023, 12, 17);  -- Plebiscito Constitucional

INSERT INTO YQ_SYS_FERIADOS (Codigo_Division, Ano_Feriado, Mes_Feriado, Dia_Feriado)
VALUES ('CL', 2024, 3, 29);  -- Viernes Santo
INSERT INTO YQ_SYS_FERIADOS (Codigo_Division, Ano_Feriado, Mes_Feriado, Dia_Feriado)
VALUES ('CL', 2024, 3, 30);  -- Sábado Santo
INSERT INTO YQ_SYS_FERIADOS (Codigo_Division, Ano_Feriado, Mes_Feriado, Dia_Feriado)
VALUES ('CL', 2024, 6, 9);  -- Elecciones Primarias
INSERT INTO YQ_SYS_FERIADOS (Codigo_Division, Ano_Feriado, Mes_Feriado, Dia_Feriado)
VALUES ('CL', 2024, 6, 20);  -- Día Nacional de los Pueblos Indígenas
INSERT INTO YQ_SYS_FERIADOS (Codigo_Division, Ano_Feriado, Mes_Feriado, Dia_Feriado)
VALUES ('CL', 2024, 6, 29);  -- San Pedro y San Pablo
INSERT INTO YQ_SYS_FERIADOS (Codigo_Division, Ano_Feriado, Mes_Feriado, Dia_Feriado)
VALUES ('CL', 2024, 9, 20);  -- Fiestas Patrias (feriado adicional)
INSERT INTO YQ_SYS_FERIADOS (Codigo_Division, Ano_Feriado, Mes_Feriado, Dia_Feriado)
VALUES ('CL', 2024, 10, 12);  -- Encuentro de Dos Mundos
INSERT INTO YQ_SYS_FERIADOS (Codigo_Division, Ano_Feriado, Mes_Feriado, Dia_Feriado)
VALUES ('CL', 2024, 10, 26);  -- Elecciones Municipales y Regionales
INSERT INTO YQ_SYS_FERIADOS (Codigo_Division, Ano_Feriado, Mes_Feriado, Dia_Feriado)
VALUES ('CL', 2024, 10, 27);  -- Elecciones Municipales y Regionales
INSERT INTO YQ_SYS_FERIADOS (Codigo_Division, Ano_Feriado, Mes_Feriado, Dia_Feriado)
VALUES ('CL', 2024, 10, 31);  -- Día de las Iglesias Evangélicas y Protestantes
INSERT INTO YQ_SYS_FERIADOS (Codigo_Division, Ano_Feriado, Mes_Feriado, Dia_Feriado)
VALUES ('CL', 2024, 11, 24);  -- Segunda Vuelta Gobernadores Regionales

INSERT INTO YQ_SYS_FERIADOS (Codigo_Division, Ano_Feriado, Mes_Feriado, Dia_Feriado)
VALUES ('CL', 2025, 4, 18);  -- Viernes Santo
INSERT INTO YQ_SYS_FERIADOS (Codigo_Division, Ano_Feriado, Mes_Feriado, Dia_Feriado)
VALUES ('CL', 2025, 4, 19);  -- Sábado Santo
INSERT INTO YQ_SYS_FERIADOS (Codigo_Division, Ano_Feriado, Mes_Feriado, Dia_Feriado)
VALUES ('CL', 2025, 6, 20);  -- Día Nacional de los Pueblos Indígenas
INSERT INTO YQ_SYS_FERIADOS (Codigo_Division, Ano_Feriado, Mes_Feriado, Dia_Feriado)
VALUES ('CL', 2025, 6, 29);  -- San Pedro y San Pablo
INSERT INTO YQ_SYS_FERIADOS (Codigo_Division, Ano_Feriado, Mes_Feriado, Dia_Feriado)
VALUES ('CL', 2025, 10, 12);  -- Encuentro de Dos Mundos
INSERT INTO YQ_SYS_FERIADOS (Codigo_Division, Ano_Feriado, Mes_Feriado, Dia_Feriado)
VALUES ('CL', 2025, 10, 31);  -- Día de las Iglesias Evangélicas y Protestantes
INSERT INTO YQ_SYS_FERIADOS (Codigo_Division, Ano_Feriado, Mes_Feriado, Dia_Feriado)
VALUES ('CL', 2025, 11, 16);  -- Elecciones Presidencial y Parlamentarias
INSERT INTO YQ_SYS_FERIADOS (Codigo_Division, Ano_Feriado, Mes_Feriado, Dia_Feriado)
VALUES ('CL', 2025, 12, 14);  -- Segunda Vuelta Presidencial

INSERT INTO YQ_SYS_FERIADOS (Codigo_Division, Ano_Feriado, Mes_Feriado, Dia_Feriado)
SELECT '13114', Ano_Feriado, Mes_Feriado, Dia_Feriado FROM YQ_SYS_FERIADOS WHERE Codigo_Division = 'CL';
