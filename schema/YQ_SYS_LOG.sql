-- One row per logged process run and per program run's first data download: who ran it, from
-- which machine, and the event. Pid is the run id.
CREATE TABLE YQ_SYS_LOG (
    Pid           NUMERIC NOT NULL,
    Fecha_hora    DATETIME NOT NULL,
    Proceso       VARCHAR(50) COLLATE RTRIM,
    Usuario_XJV   VARCHAR(30) COLLATE RTRIM,
    Perfil_XJV    VARCHAR(20) COLLATE RTRIM,
    Usuario_WIN   VARCHAR(50) COLLATE RTRIM,
    Nombre_MAQ    VARCHAR(50) COLLATE RTRIM,
    Direccion_IP  VARCHAR(50) COLLATE RTRIM,
    MAC           VARCHAR(30) COLLATE RTRIM,
    Tipo          VARCHAR(1) COLLATE RTRIM,
    Evento        VARCHAR(100) COLLATE RTRIM
);
CREATE INDEX YQ_SYS_LOG_K ON YQ_SYS_LOG (Pid, Fecha_hora);
