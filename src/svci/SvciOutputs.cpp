#include "svci/SvciOutputs.h"

#include "core/Ui.h"
#include "core/db/InList.h"
#include "investments/DM_ComunInversiones.h"
#include "reports/export/ExportDataSet.h"
#include "reports/export/RPreview.h"
#include "session/DM_Variables_Menu.h"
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

void exportRows(const QString& tabla, const QString& columnasSvci, bool formatoSvci, bool porCarteras,
                TDateTime fecha, const QString& titulo, const QString& agrupacion) {
    const QString empresa = DM_Variables_Menu().sEmpresa_Usuario.trimmed();
    QString sql = QStringLiteral("SELECT ") + (formatoSvci ? columnasSvci : QStringLiteral("a.*")) +
                  QStringLiteral(" FROM ") + tabla +
                  QStringLiteral(
                      " a JOIN YQ_SYS_IDENTIDAD b ON b.Codigo_Identidad = a.Empresa"
                      " WHERE a.FECHA_PROCESO = :Fecha AND a.Empresa = :Empresa");
    core::Params params = {{QStringLiteral(":Fecha"), core::ToIsoText(fecha)},
                           {QStringLiteral(":Empresa"), empresa}};
    if (porCarteras) {
        const core::InList carteras =
            core::makeInList(QStringLiteral("car"), DM_ComunInversiones().Carteras());
        sql += QStringLiteral(" AND a.Cartera IN ") + carteras.sql;
        params << carteras.params;
    }
    if (formatoSvci)
        sql += agrupacion;
    reports::ExportQuery qry = reports::OpenExportQuery(sql, params);
    RPreview().Genera_Excel_Qry(qry, titulo + empresa + QStringLiteral(") al ") + core::DateToStr(fecha));
}

}  // namespace svci
