-- The journal lines of each economic event: account of a chart, side, amount codes. CUENTA_BANCO
-- 'S', 'O' or 'D' marks a bank line whose account comes from the current account; Ajuste 'S' the
-- line that absorbs rounding differences up to Max_Ajuste.
CREATE TABLE YQ_CON_H_ECON_DET (
    Hecho_Econ    VARCHAR(10) COLLATE RTRIM NOT NULL,
    Codigo        VARCHAR(30) COLLATE RTRIM NOT NULL,
    Cuenta        NUMERIC NOT NULL,
    CUENTA_BANCO  VARCHAR(1) COLLATE RTRIM,
    Plan_Cuenta   VARCHAR(10) COLLATE RTRIM,
    Debe_Haber    VARCHAR(1) COLLATE RTRIM,
    Tipo          VARCHAR(10) COLLATE RTRIM,
    Codigo_UM     VARCHAR(30) COLLATE RTRIM,
    Ajuste        VARCHAR(1) COLLATE RTRIM,
    Max_Ajuste    NUMERIC,
    Max_Ajuste_UM NUMERIC
);
