-- The accounts of each economic event's columns; CUENTA_BANCO = 'S' marks a bank account.
CREATE TABLE YQ_CON_H_ECON_DET (
    Hecho_Econ    VARCHAR(10) COLLATE RTRIM NOT NULL,
    Codigo        VARCHAR(30) COLLATE RTRIM NOT NULL,
    Cuenta        NUMERIC NOT NULL,
    CUENTA_BANCO  VARCHAR(1) COLLATE RTRIM
);
