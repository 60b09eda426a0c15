CREATE TABLE YQ_SYS_PERFIL_OPC (
    cod_perfil       VARCHAR(20) NOT NULL,
    nombre_programa  VARCHAR(30) NOT NULL,
    ejecuta_sn       VARCHAR(1),
    inserta_sn       VARCHAR(1),
    elimina_sn       VARCHAR(1),
    modifica_sn      VARCHAR(1),
    PRIMARY KEY (cod_perfil, nombre_programa)
);
