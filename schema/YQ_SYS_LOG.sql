-- One row per logged process run and per program run's first data download: who ran it, from
-- which machine, and the event. Pid is the run id.
CREATE TABLE YQ_SYS_LOG (
    Pid           NUMERIC NOT NULL,
    Fecha_hora    DATETIME NOT NULL,
    Proceso       VARCHAR(50),
    Usuario_XJV   VARCHAR(30),
    Perfil_XJV    VARCHAR(20),
    Usuario_WIN   VARCHAR(50),
    Nombre_MAQ    VARCHAR(50),
    Direccion_IP  VARCHAR(50),
    MAC           VARCHAR(30),
    Tipo          VARCHAR(1),
    Evento        VARCHAR(100)
);
CREATE INDEX YQ_SYS_LOG_K ON YQ_SYS_LOG (Pid, Fecha_hora);
