CREATE TABLE YQ_SYS_ID_DIR (
    Codigo_Identidad  VARCHAR(10) NOT NULL,
    Item_Dir          NUMERIC NOT NULL,
    Descripcion       VARCHAR(100),
    Codigo_Geo        VARCHAR(10),
    Fecha_Desde       DATE,
    Fecha_Hasta       DATE,
    PRIMARY KEY (Codigo_Identidad, Item_Dir)
);
