-- The (company, portfolio) pairs chosen for a run, under the run's pid.
CREATE TABLE YQ_SYS_PARAM_EMPRESA (
    Pid      NUMERIC NOT NULL,
    Empresa  VARCHAR(10) COLLATE RTRIM NOT NULL,
    Cartera  VARCHAR(10) COLLATE RTRIM NOT NULL
);
CREATE INDEX YQ_SYS_PARAM_EMPRESA_K ON YQ_SYS_PARAM_EMPRESA (Pid, Empresa, Cartera);
