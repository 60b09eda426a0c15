-- Economic events: named templates of journal lines (their lines in YQ_CON_H_ECON_DET).
-- Columna_Moneda: amount code of the row column that holds the entry's currency, blank for none.
CREATE TABLE YQ_CON_H_ECON (
    Hecho_Econ      VARCHAR(10) COLLATE RTRIM NOT NULL PRIMARY KEY,
    Descripcion     VARCHAR(60) COLLATE RTRIM,
    Columna_Moneda  VARCHAR(10) COLLATE RTRIM
);
