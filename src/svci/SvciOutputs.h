#pragma once
// The two outputs every SVCI window offers over its rows of a date: the Excel copy, in the
// supervisor's names when the user says so, and the send of its documents. Both cover the
// portfolios chosen in the window: the run id's when it consolidates, else the one typed.

#include <QString>
#include <QStringList>
#include <QXmlStreamWriter>
#include <functional>
#include <optional>
#include <vector>

#include "core/DateTime.h"
#include "core/db/WorkTable.h"
#include "session/dmBaseDatos.h"
#include "svci/SvciSend.h"

namespace mutual_runs {
class MutualForm;
}

namespace svci {

// Writes the Excel copy of the rows of the date and portfolios, in the SVCI names or as stored.
using Exporter = std::function<void(TDateTime fecha, bool formatoSvci, const QStringList& carteras)>;

// The portfolios the window's outputs cover; none, after "Debe Seleccionar una Cartera Válida",
// when the window neither consolidates nor names one.
std::optional<QStringList> windowPortfolios(mutual_runs::MutualForm& form);

// Asks "¿Obtener Formato SVCI?", exports and says "Archivo Generado"; a database error or a file
// that cannot be written is shown instead, naming the file and the reason. 'porCarteras': the
// rows are the window's portfolios', which must be chosen.
void exportFromWindow(mutual_runs::MutualForm& form, TDateTime fecha, const Exporter& exporter,
                      bool porCarteras = true);

// Sends the set's documents of the date; the answers' log goes to the window's output folder. A
// modal window over it says which document goes to which server and offers to cancel.
SendEnd sendFromWindow(mutual_runs::MutualForm& form, const DataSet& set, TDateTime fecha);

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

// The Excel copy of the user's company's rows of the date ('porCarteras': of 'carteras' only),
// under the SVCI names 'columnasSvci' (over the table as "a" and the company's identity as "b") or
// as stored; titled 'titulo' + company + ") al " + date. 'agrupacion' closes the SVCI selection (a
// GROUP BY of its columns that are not sums). Throws core::DbError and the export's file errors.
void exportRows(const QString& tabla, const QString& columnasSvci, bool formatoSvci, bool porCarteras,
                const QStringList& carteras, TDateTime fecha, const QString& titulo,
                const QString& agrupacion = QString());

}  // namespace svci
