#pragma once
// The row of the RI report as YQ_MEXICO_VAR_RI keeps it: full values, texts uncut; the file takes
// them through its layout (cut texts, formatted numbers).

#include "core/WorkRow.h"

namespace cnsf {

// clang-format off
#define CNSF_RI_COLUMNS(TEXT, NUMBER, DATE)        \
    TEXT(Tipo_Compania, 10, "")                     \
    TEXT(Clave_Compania, 10, "")                    \
    DATE(Fecha_Reporte, "")                         \
    TEXT(Cuenta, 30, "")                            \
    TEXT(Sub_Cuenta, 30, "")                        \
    TEXT(Clave_Moneda, 30, "")                      \
    TEXT(Clave_Emisor, 30, "")                      \
    TEXT(Tipo_Valor, 30, "")                        \
    TEXT(Serie_Instrumento, 40, "")                 \
    TEXT(Tipo_Organismo, 30, "")                    \
    TEXT(Clave_Organismo, 30, "")                   \
    TEXT(Liquidez, 1, "")                           \
    TEXT(Numero_Contrato, 40, "")                   \
    TEXT(Numero_Titulos, 30, "")                    \
    TEXT(Moneda_Base, 30, "")                       \
    TEXT(Tipo_Inversion, 30, "")                    \
    NUMBER(Deudores_Interes, "")                    \
    NUMBER(Precio_Unitario, "")                     \
    DATE(Fecha_Adquisicion, "")                     \
    NUMBER(Tasa_Valuacion, "")                      \
    NUMBER(Costo_Afecto_Reservas, "")               \
    NUMBER(Costo_Inversion, "")                     \
    NUMBER(Costo_Afecto_Otros, "")                  \
    NUMBER(Valor_Cotiz_Total, "")                   \
    NUMBER(Valor_Cotiz_Reservas, "")                \
    NUMBER(Valor_Cotiz_CMG, "")                     \
    NUMBER(Valor_Cotiz_Otros, "")                   \
    NUMBER(Valor_Prenda, "")                        \
    NUMBER(Avaluo_Fisco, "")                        \
    NUMBER(Avaluo_Capitalizacion, "")               \
    TEXT(Calificacion_Instrumento, 30, "")          \
    TEXT(Plazo_Intereses, 1, "")                    \
    TEXT(Clave_Clasificadora, 30, "")               \
    TEXT(Plazo_Emision, 1, "")                      \
    NUMBER(Porc_Degradacion_RT, "")                 \
    NUMBER(Porc_Degradacion_CMG, "")                \
    NUMBER(Plazo_Reporto, "")                       \
    NUMBER(Interes_por_Devengar, "")                \
    NUMBER(Porcentaje_Calce_Vida, "")               \
    NUMBER(Fecha_Vencimiento, "")                   \
    NUMBER(Premio_Prestamo_Valores, "")             \
    NUMBER(Consecutivo_Derivado, "")                \
    NUMBER(Titulos_Amparados_Derivados, "")         \
    NUMBER(Tasa_Pactada, "")                        \
    TEXT(Tipo_Organismo_Contraparte, 30, "")        \
    TEXT(Organismo_Contraparte, 30, "")             \
    NUMBER(Consecutivo_RI, "")                      \
    TEXT(REGLA_CUPON, 1, "")                        \
    NUMBER(PORCENTAJE_CALCE_PENSIONES, "")          \
    TEXT(Identificador_XJV, 80, "")                 \
    TEXT(Nemotecnico, 30, "")                       \
    TEXT(Motivo, 30, "")                            \
    TEXT(Campo_Valor, 30, "")                       \
    TEXT(TIPO_VALUACION, 30, "")                    \
    TEXT(ORIGEN_PRECIO, 30, "")
// clang-format on

struct RiWorkRow {
    XJV_WORK_ROW_MEMBERS(CNSF_RI_COLUMNS)
    static const core::WorkTable& table();
    void bindInto(core::WorkTableWriter& writer) const;
    void readFrom(const core::WorkTableReader& reader);
    void recordValues(core::RecordValues& values) const;
};

}  // namespace cnsf
