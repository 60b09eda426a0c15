#pragma once
// A row of the SVCI fixed-income descriptors: the terms of one series held, under its ticker.

#include "mutual_runs/RunRow.h"

namespace svci {

#define SVCI_DESCRIPTOR_COLUMNS(TEXT, NUMBER, DATE) \
    TEXT(Empresa, 10, "")                           \
    DATE(FECHA_PROCESO, "")                         \
    TEXT(EMISOR, 10, "")                            \
    TEXT(RUT_DEL_EMISOR, 10, "")                    \
    TEXT(CODIGO_NEMOTECNICO, 60, "")                \
    TEXT(NEMOTECNICO_EQUIV, 60, "")                 \
    TEXT(TIPO_INSTRUMENTO, 10, "")                  \
    TEXT(INSTRUMENTO_EQUIV, 10, "")                 \
    DATE(FECHA_EMISION, "")                         \
    NUMBER(TASA_EMISION, "")                        \
    NUMBER(TASA_DESCUENTO, "")                      \
    TEXT(UNIDAD_MONETARIA, 10, "")                  \
    TEXT(DIAS_REF_TASA_DCTO, 3, "")                 \
    TEXT(TRATAMIENTO, 2, "")                        \
    TEXT(NRO_FLUJOS, 2, "")                         \
    NUMBER(MESES_ENTRE_VENCIMIENTO, "")             \
    TEXT(TIPO_INTERES, 1, "")                       \
    TEXT(TIPO_NOMINALES, 1, "")

MUTUAL_RUN_ROW(SvciDescriptorRow, SVCI_DESCRIPTOR_COLUMNS);

}  // namespace svci
