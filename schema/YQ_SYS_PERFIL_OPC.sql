CREATE TABLE YQ_SYS_PERFIL_OPC (
    cod_perfil       VARCHAR(20) COLLATE RTRIM NOT NULL,
    nombre_programa  VARCHAR(60) COLLATE RTRIM NOT NULL,
    ejecuta_sn       VARCHAR(1) COLLATE RTRIM,
    inserta_sn       VARCHAR(1) COLLATE RTRIM,
    elimina_sn       VARCHAR(1) COLLATE RTRIM,
    modifica_sn      VARCHAR(1) COLLATE RTRIM,
    PRIMARY KEY (cod_perfil, nombre_programa)
);
