-- The RTPR codes of an instrument.
CREATE TABLE YQ_SUP_251_RTPR_DET (
    Instrumento  VARCHAR(10) NOT NULL,
    CODIGO_RTPR  VARCHAR(10) NOT NULL,
    PRIMARY KEY (Instrumento, CODIGO_RTPR)
);
