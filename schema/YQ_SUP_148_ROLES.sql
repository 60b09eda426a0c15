-- Real-estate ROLs picked for the VaR variant of file B4 at a closing date, per company.
CREATE TABLE YQ_SUP_148_ROLES (
    Empresa       VARCHAR(10) COLLATE RTRIM NOT NULL,
    Rol           VARCHAR(30) COLLATE RTRIM NOT NULL,
    Fecha_Cierre  DATE NOT NULL,
    PRIMARY KEY (Fecha_Cierre, Empresa, Rol)
);
