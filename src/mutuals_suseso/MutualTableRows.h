#pragma once
// The result rows of the mutual's tables 1 to 3, in their tables' column order.

#include "mutual_runs/RunRow.h"

namespace mutuals_suseso {

#define CUADRO_1_COLUMNS(TEXT, NUMBER, DATE) \
    TEXT(EMPRESA, 10, "")                    \
    TEXT(CARTERA, 10, "")                    \
    TEXT(TRANSACCION, 10, "")                \
    TEXT(FOLIO_INTERNO, 15, "")              \
    NUMBER(ITEM_OMD, "")                     \
    DATE(FECHA_INICIAL, "")                  \
    DATE(FECHA_FINAL, "")                    \
    TEXT(PLAZO, 1, "")                       \
    NUMBER(NUMERO_UNIDADES, "")              \
    NUMBER(VALOR_INVERTIDO_UM, "")           \
    NUMBER(VALOR_INVERTIDO_MC, "")           \
    NUMBER(VALOR_PAR_UM, "")                 \
    NUMBER(VALOR_PAR_MC, "")                 \
    TEXT(VALOR_MERCADO_UM, 10, "")           \
    NUMBER(VALOR_MERCADO_MC, "")             \
    NUMBER(VALOR_CONTABLE_UM, "")            \
    NUMBER(VALOR_CONTABLE_MC, "")            \
    TEXT(Nemotecnico, 30, "")

MUTUAL_RUN_ROW(Cuadro1Row, CUADRO_1_COLUMNS);

#define CUADRO_2_COLUMNS(TEXT, NUMBER, DATE) \
    TEXT(Empresa, 10, "")                    \
    TEXT(Cartera, 10, "")                    \
    TEXT(Transaccion, 10, "")                \
    TEXT(Folio_interno, 15, "")              \
    NUMBER(Item_OMD, "")                     \
    DATE(Fecha_Inicial, "")                  \
    DATE(Fecha_Final, "")                    \
    TEXT(Plazo, 1, "")                       \
    TEXT(Rescate, 5, "")                     \
    NUMBER(Numero_Unidades, "")              \
    NUMBER(Utilidad_Perdida, "")             \
    DATE(Fecha_Vencimiento, "")              \
    NUMBER(Valor_Par_UM, "")                 \
    NUMBER(Valor_Par_MC, "")                 \
    NUMBER(Valor_Invertido_UM, "")           \
    NUMBER(Valor_Invertido_MC, "")           \
    NUMBER(Valor_Mercado_UM, "")             \
    NUMBER(Valor_Mercado_MC, "")             \
    NUMBER(Valor_Contable_UM, "")            \
    NUMBER(Valor_Contable_MC, "")            \
    TEXT(Sorteo, 1, "")                      \
    DATE(Fecha_Movimiento, "")               \
    TEXT(Nemotecnico, 30, "")

MUTUAL_RUN_ROW(Cuadro2Row, CUADRO_2_COLUMNS);

#define CUADRO_3_COLUMNS(TEXT, NUMBER, DATE) \
    TEXT(Empresa, 10, "")                    \
    TEXT(Transaccion, 10, "")                \
    TEXT(Cartera, 10, "")                    \
    TEXT(Folio_interno, 15, "")              \
    NUMBER(Item_OMD, "")                     \
    TEXT(Nemotecnico, 10, "")                \
    DATE(Fecha_Cierre, "")                   \
    DATE(Fecha_Emision, "")                  \
    TEXT(Plazo, 1, "")                       \
    NUMBER(Numero_Unidades, "")              \
    NUMBER(Tasa_Mercado_Mdo, "")             \
    NUMBER(Valor_Invertido_UM, "")           \
    NUMBER(Valor_Invertido_MC, "")           \
    NUMBER(Valor_Par_UM, "")                 \
    NUMBER(Valor_Par_MC, "")                 \
    NUMBER(Valor_Contable_UM, "")            \
    NUMBER(Valor_Contable_MC, "")            \
    NUMBER(Valor_Mercado_UM, "")             \
    NUMBER(Valor_Mercado_MC, "")

MUTUAL_RUN_ROW(Cuadro3Row, CUADRO_3_COLUMNS);

}  // namespace mutuals_suseso
