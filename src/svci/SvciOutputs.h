#pragma once
// The two outputs every SVCI window offers over its rows of a date: the Excel copy, in the
// supervisor's names when the user says so, and the send of its documents.

#include <QString>
#include <QXmlStreamWriter>
#include <functional>
#include <vector>

#include "core/DateTime.h"
#include "core/db/WorkTable.h"
#include "session/dmBaseDatos.h"
#include "svci/SvciSend.h"

namespace svci {

// Asks "¿Obtener Formato SVCI?", exports and says "Archivo Generado". Throws core::DbError.
void exportWithQuestion(const QString& caption, TDateTime fecha,
                        const std::function<void(TDateTime, bool)>& exporter);

// Sends the set's documents of the date; the answers' log goes to 'carpeta'.
void sendFromWindow(const DataSet& set, const QString& caption, TDateTime fecha, const QString& carpeta);

// The rows of one document, read back as the work table's typed row, each written by 'write'.
// Throws core::DbError.
template <class Row>
std::vector<DetailWriter> detailsOf(const DocumentRows& filas, void (*write)(QXmlStreamWriter&, const Row&)) {
    core::WorkTableReader reader(dmBaseDatos().Conexion_BaseDatos,
                                 QStringLiteral("SELECT ") +
                                     core::selectColumns(Row::table(), QStringLiteral("a.")) +
                                     QStringLiteral(" FROM ") + QString::fromLatin1(Row::table().name) +
                                     QStringLiteral(" a WHERE") + filas.condicion,
                                 filas.params);
    std::vector<DetailWriter> out;
    while (reader.next()) {
        Row row;
        reader.read(row);
        out.push_back([row, write](QXmlStreamWriter& w) { write(w, row); });
    }
    return out;
}

// The Excel copy of the user's company's rows of the date ('porCarteras': of the run's portfolios
// only), under the SVCI names 'columnasSvci' (over the table as "a" and the company's identity as
// "b") or as stored; titled 'titulo' + company + ") al " + date. 'agrupacion' closes the SVCI
// selection (a GROUP BY of its columns that are not sums). Throws core::DbError.
void exportRows(const QString& tabla, const QString& columnasSvci, bool formatoSvci, bool porCarteras,
                TDateTime fecha, const QString& titulo, const QString& agrupacion = QString());

}  // namespace svci
