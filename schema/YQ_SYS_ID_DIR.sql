-- Addresses of an identity. Item_Dir_Padre makes them a tree (branch under head office); the
-- head office has none (NULL or 0).
CREATE TABLE YQ_SYS_ID_DIR (
    Codigo_Identidad  VARCHAR(10) COLLATE RTRIM NOT NULL,
    Item_Dir          NUMERIC NOT NULL,
    Descripcion       VARCHAR(100) COLLATE RTRIM,
    Codigo_Geo        VARCHAR(10) COLLATE RTRIM,
    Fecha_Desde       DATE,
    Fecha_Hasta       DATE,
    Item_Dir_Padre    NUMERIC,
    PRIMARY KEY (Codigo_Identidad, Item_Dir)
);
