-- The items of a YQ_SYS_LOG row: the run's parameters and facts (company, end time, duration, end
-- state) or the record count of a download.
CREATE TABLE YQ_SYS_LOG_DET (
    Pid         NUMERIC NOT NULL,
    Fecha_hora  DATETIME NOT NULL,
    Item        INTEGER NOT NULL,
    Campo       VARCHAR(60) COLLATE RTRIM,
    Valor       VARCHAR(255) COLLATE RTRIM
);
CREATE INDEX YQ_SYS_LOG_DET_K ON YQ_SYS_LOG_DET (Pid, Fecha_hora, Item);
