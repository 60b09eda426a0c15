-- The node an element of an object (a portfolio "CARTERA", an instrument "INSTRUM" ...) has in a
-- classification; at most one node per classification.
CREATE TABLE YQ_SYS_CLASIF_OBJ (
    Empresa        VARCHAR(10) COLLATE RTRIM,
    Objeto         VARCHAR(10) COLLATE RTRIM NOT NULL,
    Elemento       VARCHAR(30) COLLATE RTRIM NOT NULL,
    Codigo_Clasif  VARCHAR(10) COLLATE RTRIM NOT NULL,
    Nodo           NUMERIC NOT NULL,
    PRIMARY KEY (Objeto, Elemento, Codigo_Clasif)
);
