CREATE TABLE YQ_SYS_PERFIL (
    COD_PERFIL            VARCHAR(20) NOT NULL,
    CONSOLIDA             VARCHAR(10),
    -- Idle seconds after which the session locks; NULL or 0 never locks.
    SEGUNDOS_INACTIVIDAD  INTEGER,
    PRIMARY KEY (COD_PERFIL)
);
