-- Holidays by geographic division (a country or one of its divisions); year 0 repeats the day
-- and month every year.
CREATE TABLE YQ_SYS_FERIADOS (
    Codigo_Division  VARCHAR(10) COLLATE RTRIM NOT NULL,
    Ano_Feriado      INTEGER NOT NULL,
    Mes_Feriado      INTEGER NOT NULL,
    Dia_Feriado      INTEGER NOT NULL,
    PRIMARY KEY (Codigo_Division, Ano_Feriado, Mes_Feriado, Dia_Feriado)
);
