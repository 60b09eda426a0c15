#pragma once
// The summary of a finished adequacy-test run of one date, kept as five tables of text lines in
// YQ_SUP_TSA_RESUMEN: the original and the stressed asset flows by month and Annex 4 column, a
// line of present values, rates and durations for each, and the operations subject to prepayment.

#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include "core/DateTime.h"
#include "core/db/MemTable.h"

namespace tsa {

enum class TablaResumen { Originales, Estresados, ResumenOriginales, ResumenEstresados, DetallesPrepagos };

QString tipoProceso(TablaResumen tabla);    // its TIPO_PROCESO
QString tituloResumen(TablaResumen tabla);  // its workbook title

struct AvisoResumen {
    QString texto;
    QString titulo;  // empty: the window's caption
};

// Computes and replaces the tables of the date; says where it is through estado. Returns the
// message that stopped it, or none when it ran to its end (avisos then holds what it said on the way).
// Throws core::DbError, annex4::ColumnError, MonthGridError.
std::optional<AvisoResumen> Genera_Resumen_TSA(TDateTime fecha, const QString& tipoProcesoTsa,
                                               const std::function<void(const QString&)>& estado,
                                               QList<AvisoResumen>& avisos);

// A stored table as the workbook takes it: one field per title of its heading line. Throws
// core::DbError; a heading that gives no table (two equal titles) throws core::MemTableError.
// nullopt when the table has no heading at the date.
std::optional<core::MemTable> Tabla_Resumen(TDateTime fecha, TablaResumen tabla);

}  // namespace tsa
