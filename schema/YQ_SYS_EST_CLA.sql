-- The node tree of each classification (Codigo_Objeto); YQ_Nodo is the parent node, and a root
-- is its own parent.
CREATE TABLE YQ_SYS_EST_CLA (
    Codigo_Objeto     VARCHAR(10) COLLATE RTRIM NOT NULL,
    Nodo              NUMERIC NOT NULL,
    YQ_Nodo           NUMERIC,
    Descripcion_Nodo  VARCHAR(120) COLLATE RTRIM,
    Orden             NUMERIC,
    Nivel             NUMERIC,
    PRIMARY KEY (Codigo_Objeto, Nodo)
);
