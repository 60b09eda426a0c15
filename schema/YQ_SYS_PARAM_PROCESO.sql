-- Named values per process code. Proceso is also a run's pid as decimal text; a parameter may
-- hold several rows (a run's chosen companies, instruments, portfolios).
CREATE TABLE YQ_SYS_PARAM_PROCESO (
    Proceso    VARCHAR(20) COLLATE RTRIM NOT NULL,
    Parametro  VARCHAR(10) COLLATE RTRIM NOT NULL,
    Valor      VARCHAR(30) COLLATE RTRIM
);
CREATE INDEX YQ_SYS_PARAM_PROCESO_K ON YQ_SYS_PARAM_PROCESO (Proceso, Parametro);
