#include "cnsf/ci/TFrmGeneracion_Archivos_VAR_CI.h"

#include <QLineEdit>

#include "cnsf/ci/CiWorkRow.h"
#include "core/db/Database.h"
#include "session/dmBaseDatos.h"

namespace cnsf {

namespace {

// The distinct rows, the series as text for a spreadsheet ("_" before it).
QString excelSelect() {
    QStringList columns;
    for (const core::WorkColumn& column : CiWorkRow::table().columns) {
        const QString name = QString::fromLatin1(column.name);
        columns << (name == QLatin1String("SERIE")
                        ? dmBaseDatos().Conexion_BaseDatos.dialect().concat({QStringLiteral("'_'"), name}) +
                              QStringLiteral(" AS SERIE")
                        : name);
    }
    return QStringLiteral("SELECT DISTINCT %1 FROM YQ_MEXICO_CI").arg(columns.join(QStringLiteral(", ")));
}

FileWindow ciWindow() {
    FileWindow w;
    w.objectName = QStringLiteral("FrmGeneracion_Archivos_VAR_CI");
    w.caption = QStringLiteral("Generación Archivos VAR CI");
    w.section = QStringLiteral("VARMEXICO_CI");
    w.reportName = QStringLiteral("Generación Archivo CI ");
    w.excelTitle = QStringLiteral("Archivo CI");
    w.excelSelect = excelSelect();
    return w;
}

}  // namespace

TFrmGeneracion_Archivos_VAR_CI::TFrmGeneracion_Archivos_VAR_CI(QWidget* parent)
    : CnsfFileWindow(ciWindow(), parent) {
    addFolderRow();
}

FileRunOutcome TFrmGeneracion_Archivos_VAR_CI::run(core::Progress& progress) {
    return Generacion_Mexico_CI({closing(), DirectoryEdit1->text().trimmed()}, progress);
}

}  // namespace cnsf
