-- Real-estate ROLs listed for the TSA calculation of a closing date.
CREATE TABLE YQ_SUP_TSA_ROLES (
    Fecha_Cierre  DATE NOT NULL,
    Empresa       VARCHAR(10) COLLATE RTRIM NOT NULL,
    Rol           VARCHAR(30) COLLATE RTRIM NOT NULL,
    PRIMARY KEY (Fecha_Cierre, Empresa, Rol)
);
