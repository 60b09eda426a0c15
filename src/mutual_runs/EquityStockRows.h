#pragma once
// What the rows of the SUSESO and SVCI national equity stocks share.

#include "mutual_runs/RunRow.h"

// A lot's units and their value at the closing, with its prohibition, custody, relation, rating
// and beta.
#define EQUITY_STOCK_VALUE_COLUMNS(TEXT, NUMBER, DATE) \
    NUMBER(VALOR_NOMINAL, "")                          \
    TEXT(MONEDA_INSTRUM, 6, "")                        \
    NUMBER(PRECIO_MERCADO, "")                         \
    NUMBER(VALOR_MERCADO_MC, "")                       \
    NUMBER(VALOR_CONTABLE_MC, "")                      \
    TEXT(PROHIBICION, 1, "")                           \
    TEXT(CUSTODIA_INV, 3, "")                          \
    TEXT(NOMBRE_CUSTODIO, 60, "")                      \
    TEXT(SUSCEPTIBLE_CUSTODIA, 1, "")                  \
    TEXT(RELACIONADO, 2, "")                           \
    TEXT(CLASIF_RIESGO, 15, "")                        \
    NUMBER(BETA, "")
