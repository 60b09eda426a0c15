#include "svci/SvciOutputs.h"

#include "core/Ui.h"
#include "svci/SvciSend.h"
#include "svci/SvciService.h"

namespace svci {

void exportWithQuestion(const QString& caption, TDateTime fecha,
                        const std::function<void(TDateTime, bool)>& exporter) {
    const bool formatoSvci = core::ui().question(caption, QStringLiteral("¿Obtener Formato SVCI?"), false);
    exporter(fecha, formatoSvci);
    core::ui().information(caption, QStringLiteral("Archivo Generado"));
}

void sendFromWindow(const DataSet& set, const QString& caption, TDateTime fecha, const QString& carpeta) {
    SendInputs in;
    in.caption = caption;
    in.fecha = fecha;
    in.carpeta = carpeta;
    in.servidor = serverAddress();
    in.segundos = serviceTimeout();
    sendDocuments(set, in);
}

}  // namespace svci
