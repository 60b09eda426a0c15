-- Contact persons of an identity's address (Item_Dir), by contact type, valid from Fecha_Desde to
-- Fecha_Hasta (NULL: open end).
CREATE TABLE YQ_SYS_ID_CONTACTO (
    Codigo_Identidad  VARCHAR(10) COLLATE RTRIM NOT NULL,
    Item_Dir          NUMERIC NOT NULL,
    Item              NUMERIC NOT NULL,
    Tipo_Contacto     VARCHAR(10) COLLATE RTRIM,
    Contacto          VARCHAR(60) COLLATE RTRIM,
    Cargo             VARCHAR(60) COLLATE RTRIM,
    Fecha_Desde       DATE,
    Fecha_Hasta       DATE,
    PRIMARY KEY (Codigo_Identidad, Item_Dir, Item)
);
