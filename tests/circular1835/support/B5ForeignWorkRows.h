#pragma once
// What the B1 and B2 read steps of the closing of 30 January 2026 leave for the B5 read step: the
// Treasury note of purchase 90301 (amounts in pesos) and the fund VTI (amounts in thousands).

namespace test {

inline const char* const kB5ForeignWorkRows[] = {
    "INSERT INTO YQ_SUP_1835_B1 (Empresa, Cartera, FECHA_PROCESO, Transaccion, Folio_interno, Item_O"
    "MD, Nemotecnico, EMISOR, INSTRUMENTO, Instrumento_Equiv, SERIE, Moneda_Equiv, Valor_Nominal, Pr"
    "ohibicion, Activo_Margen, Valor_Pte_MC_Cpa, Valor_Pte_MC_Mdo, Provision_MC, Valor_Final_MC, Cla"
    "sif_Riesgo_Cierre, TIPO_FONDO, DESCRIPCION_FONDO, NOMBRE_CARTERA, PAIS, FECHA_COMPRA, FECHA_EMI"
    "SION, FECHA_VENCIMIENTO, TASA_DE_INTERES, TIPO_INTERES, CUSTODIA, Relacionado, clasificacion_in"
    "version, Tir_Mdo, PAIS_EMISOR, TASA_BASE, DURACION) VALUES ('CORDILLERA', 'VIDA01', '2026-01-30"
    "', 'CRF', '90301', 1, 'UST4.25-34', 'USTREASURY', 'BEXT', 'BEXT', '4.25-34', 'US$', 500000, 'N'"
    ", 'N', 460943104, 461201832, 1234567, 461201832, 'AA+', 'GRAL', 'NO APLICA', 'NO APLICA', 'US',"
    " '2026-01-12', '2024-05-15', '2034-05-15', '4.25', 'F', 'PERSHING', 'NR', 'M', 4.31, 'US', 'TIR"
    "', 0);",
    "INSERT INTO YQ_SUP_1835_B2 (Empresa, Cartera, Fecha_Proceso, Instrumento, Instrumento_Equiv, Ne"
    "motecnico, Serie, RUT_TXT, DV_TXT, Unidades, VALOR_COSTO, VALOR_LIBRO, Valor_Final, Precio_Mdo,"
    " Valor_Mercado, Prohibicion, ACTIVO_MARGEN, Tipo_Fondo, DESCRIPCION_FONDO, NOMBRE_CARTERA, PAIS"
    ", MONEDA, Custodia, RUN_TXT, DV_RUN_TXT, UNIDADES_EN_MARGEN, RELACIONADO, CLASIFICACION_RIESGO,"
    " ACTIVO_RESPALDA_FONDO, INGRESO) VALUES ('CORDILLERA', 'VIDA01', '2026-01-30', 'ETFE', 'ETFE', "
    "'VTI', 'UNICA', '0', ' ', 1200, 297721, 0, 305652, 254710, 305652, 'N', 'N', 'GRAL', 'NO APLICA"
    "', 'NO APLICA', 'US', 'US$', 'PERSHING', '0', ' ', 0, 'NR', 'AA', 'NA', 'N');",
};

}  // namespace test
