-- A system code (Codigo_Sistema) translated into another code (Codigo_Equiv) for a process (such as
-- "SVS-1835") and an object kind (such as "INSTRUM", "MONEDA", "PAISES"); an empty end is open.
CREATE TABLE YQ_SYS_EQUIVALEN (
    Codigo_Proceso  VARCHAR(20) COLLATE RTRIM NOT NULL,
    Codigo_Objeto   VARCHAR(20) COLLATE RTRIM NOT NULL,
    Codigo_Sistema  VARCHAR(30) COLLATE RTRIM NOT NULL,
    Fecha_Desde     DATE NOT NULL,
    Fecha_Hasta     DATE,
    Codigo_Equiv    VARCHAR(30) COLLATE RTRIM,
    PRIMARY KEY (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde)
);
