#pragma once
// The send action of the SVCI data sets: one XML document per fund type of the reference date and
// the run's portfolios (or one of the user's company's rows for the single-document sets), each
// saved where the user says and sent to the data set's service, with the service's answers in a
// log that each send writes anew.

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "core/DateTime.h"
#include "core/db/Query.h"
#include "svci/SvciDocument.h"

namespace core {
class Progress;
}

namespace svci {

struct ServiceDefinition;

// The rows of one document: the work table's rows of the date, the portfolios and the fund type.
struct DocumentRows {
    QString condicion;  // " a.FECHA_PROCESO = ... AND a.Cartera IN ... AND a.TIPO_FONDO = ..."
    core::Params params;
};

struct DataSet {
    QString tabla;           // the work table
    QString prefijo;         // of the file name
    QString formatoPeriodo;  // the reference date in the file name
    QString archivoLog;      // in the output folder
    const ServiceDefinition* servicio = nullptr;
    // One document per fund type; else one of the user's company's rows of the date, without
    // "TIPO_FONDO" in its identification.
    bool porTipoFondo = true;
    // The single document's rows: the user's company's, or every company's of the date.
    bool deLaEmpresa = true;
    // The log's lines for one answer; by default the fund type's three lines.
    std::function<QString(const QString& tipoFondo, const QString& respuesta)> entradaLog;
    QString mensajeFinal;
    bool mensajeConExclamacion = false;  // the completion message's icon
    // One writer per row of the document, in the order the database returns them. Throws DbError.
    std::function<std::vector<DetailWriter>(const DocumentRows&)> detalles;
};

struct SendInputs {
    QString caption;  // title of the messages
    TDateTime fecha = 0;
    QString carpeta;     // the output folder, where the log goes
    QString servidor;    // the services' server address
    int segundos = 120;  // time-out of each call
    // The portfolios chosen in the window, whose rows the documents by fund type hold.
    QStringList carteras;
    // Shows which document goes to which server while each call waits (started before the call,
    // finished after it); its cancel stops the send.
    core::Progress* espera = nullptr;
};

enum class SendEnd {
    Terminado,  // every fund type sent
    Detenido,   // the user declined the log's replacement, cancelled a save or a call
    SinDatos,   // no rows of the date and portfolios by fund type: nothing written or sent, the user told so
    Fallido,    // the log, a document, the database or a call failed: the message was shown
};

SendEnd sendDocuments(const DataSet& set, const SendInputs& in);

}  // namespace svci
