CREATE TABLE YQ_SYS_PERFIL (
    COD_PERFIL            VARCHAR(20) COLLATE RTRIM NOT NULL,
    CONSOLIDA             VARCHAR(10) COLLATE RTRIM,
    -- Idle seconds after which the session locks; NULL or 0 never locks.
    SEGUNDOS_INACTIVIDAD  INTEGER,
    PRIMARY KEY (COD_PERFIL)
);
