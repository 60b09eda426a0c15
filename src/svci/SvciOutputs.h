#pragma once
// The two outputs every SVCI window offers over its rows of a date: the Excel copy, in the
// supervisor's names when the user says so, and the send of its documents.

#include <QString>
#include <functional>

#include "core/DateTime.h"

namespace svci {

struct DataSet;

// Asks "¿Obtener Formato SVCI?", exports and says "Archivo Generado". Throws core::DbError.
void exportWithQuestion(const QString& caption, TDateTime fecha,
                        const std::function<void(TDateTime, bool)>& exporter);

// Sends the set's documents of the date; the answers' log goes to 'carpeta'.
void sendFromWindow(const DataSet& set, const QString& caption, TDateTime fecha, const QString& carpeta);

}  // namespace svci
