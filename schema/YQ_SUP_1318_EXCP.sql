-- Lists of supervisor codes by process: ANEXO1 lists the non-serialized instrument codes that
-- Annex 1 of Circular 1122 reports beside the serialized debt.
CREATE TABLE YQ_SUP_1318_EXCP (
    Proceso  VARCHAR(10) COLLATE RTRIM NOT NULL,
    Valor    VARCHAR(10) COLLATE RTRIM NOT NULL,
    PRIMARY KEY (Proceso, Valor)
);
