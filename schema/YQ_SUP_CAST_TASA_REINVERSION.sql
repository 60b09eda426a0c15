-- Reinvestment rate of the adequacy test by range of years (lower bound excluded), per scenario
-- and validity.
CREATE TABLE YQ_SUP_CAST_TASA_REINVERSION (
    PROCESO     VARCHAR(30) COLLATE RTRIM NOT NULL,
    FECHA_DESDE DATE NOT NULL,
    FECHA_HASTA DATE,
    ANOS_DESDE  NUMERIC,
    ANOS_HASTA  NUMERIC,
    TASA        NUMERIC
);
