#pragma once
// The work row of file B4: the work table YQ_SUP_1835_B4's columns in their order (the writer's
// union with the external rows relies on it), each with its kind, width and the detail record's
// field it feeds as it stands, from which the typed record, its binding into the work-table writer
// and its reading back are generated.

#include "circular1835/PropertyKindColumns.h"
#include "core/DateTime.h"
#include "core/WorkRow.h"

namespace circular1835 {

// name, width (texts), the field of the detail layout the column feeds unchanged ("" none)
#define XJV_B4_WORK_COLUMNS(TEXT, NUMBER, DATE)                     \
    TEXT(Empresa, 10, "")                                           \
    TEXT(Cartera, 10, "")                                           \
    DATE(Fecha_Proceso, "")                                         \
    TEXT(Rol, 11, "Rol")                                            \
    TEXT(Transaccion, 10, "")                                       \
    TEXT(Folio_Interno, 15, "")                                     \
    NUMBER(Item_Omd, "")                                            \
    TEXT(Local_b4, 1, "")                                           \
    XJV_PROPERTY_KIND_COLUMNS(TEXT)                                 \
    TEXT(Tipo_Inmueble, 2, "Tipo_Inmueble")                         \
    TEXT(Destino, 2, "Destino")                                     \
    TEXT(Uso, 1, "Uso")                                             \
    NUMBER(Porcen_Uso_Propio, "")                                   \
    TEXT(Tipo_Instrumento, 10, "")                                  \
    TEXT(Tipo_Instrumento_txt, 10, "Tipo_Instrumento_txt")          \
    TEXT(Nemotecnico_txt, 30, "")                                   \
    TEXT(Codigo_Externo, 4, "")                                     \
    TEXT(Arrendatario, 60, "")                                      \
    TEXT(Relacion, 2, "Relacion")                                   \
    TEXT(Ubicacion, 40, "Ubicacion")                                \
    TEXT(Comuna, 30, "Comuna")                                      \
    TEXT(Ciudad, 30, "Ciudad")                                      \
    TEXT(Pais, 2, "")                                               \
    DATE(Fecha_de_Compra, "Fecha_de_Compra")                        \
    TEXT(Compra_Entidad_Rel, 1, "Compra_Entidad_Rel")               \
    TEXT(Moneda_Braiz, 15, "")                                      \
    NUMBER(Costo_Actualizado, "Costo_Actualizado")                  \
    NUMBER(Depreciacion_Acumu, "Depreciacion_Acumu")                \
    NUMBER(Valor_Contable, "Valor_Contable")                        \
    NUMBER(Provision, "Provision")                                  \
    NUMBER(Valor_Final, "Valor_Final")                              \
    NUMBER(Copropietaria, "Copropietaria")                          \
    TEXT(Prohibicion_Gravamen, 1, "Prohibicion_Gravamen")           \
    NUMBER(Tasacion_1, "")                                          \
    NUMBER(Tasacion_2, "")                                          \
    TEXT(Nombre_Tasador_1, 40, "Nombre_Tasador_1")                  \
    TEXT(Nombre_Tasador_2, 40, "Nombre_Tasador_2")                  \
    DATE(Fecha_Tasacion_1, "Fecha_Tasacion_1")                      \
    DATE(Fecha_Tasacion_2, "Fecha_Tasacion_2")                      \
    TEXT(Tipo_fondo, 4, "Tipo_fondo")                               \
    TEXT(descripcion_fondo, 30, "descripcion_fondo")                \
    TEXT(nombre_cartera, 30, "nombre_cartera")                      \
    TEXT(TSA, 2, "TSA")                                             \
    NUMBER(SALDO_PLAZO_ARRIENDO, "SALDO_PLAZO_ARRIENDO")            \
    NUMBER(MONTO_ARRIENDO, "MONTO_ARRIENDO")                        \
    NUMBER(PLAZO_VIDA_UTIL, "PLAZO_VIDA_UTIL")                      \
    TEXT(REGULADOR, 10, "")                                         \
    NUMBER(TOTAL_M2_TERRENO, "TOTAL_M2_TERRENO")                    \
    NUMBER(TOTAL_M2_CONSTRUCCION, "TOTAL_M2_CONSTRUCCION")          \
    NUMBER(VALOR_TASACION_TERRENO_M2, "VALOR_TASACION_TERRENO_M2")  \
    NUMBER(VALOR_TASACION_CONSTRU_M2, "VALOR_TASACION_CONSTRU_M2")  \
    TEXT(DESARROLLO_AVANCE, 2, "DESARROLLO_AVANCE")                 \
    TEXT(TIPO_GESTION, 1, "TIPO_GESTION")

struct B4WorkRow {
    XJV_WORK_ROW_MEMBERS(XJV_B4_WORK_COLUMNS)

    static const core::WorkTable& table();
    void bindInto(core::WorkTableWriter& writer) const;
    void readFrom(const core::WorkTableReader& reader);
    void recordValues(core::RecordValues& values) const;
    void reset() { *this = B4WorkRow{}; }
};

}  // namespace circular1835
