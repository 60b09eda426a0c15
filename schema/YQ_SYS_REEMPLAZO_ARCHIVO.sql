-- Files being replaced together with database rows, one row per machine and file: noted before the
-- new file is written, given the new file's checksum in the rows' own transaction, removed once the
-- file is in place. A row left behind tells the next start whether to finish or undo the replacement.
-- The program creates the same table in a database made before it (core/FileReplacement.cpp).
CREATE TABLE YQ_SYS_REEMPLAZO_ARCHIVO (
    Nombre_MAQ    VARCHAR(255) COLLATE RTRIM NOT NULL,
    Archivo       VARCHAR(1000) COLLATE RTRIM NOT NULL,
    Suma_Control  VARCHAR(64) COLLATE RTRIM,
    PRIMARY KEY (Nombre_MAQ, Archivo)
);
