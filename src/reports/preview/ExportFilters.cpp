#include "reports/preview/ExportFilters.h"

#include <QDir>

#include "core/Ui.h"
#include "reports/preview/ReportRenderer.h"
#include "session/DM_Comun.h"
#include "session/ModuleRegistry.h"

namespace reports {

namespace {

std::vector<ExportFilter>& registry() {
    return session::ModuleRegistry::get<ExportFilterList>().filters;
}

}  // namespace

ExportFilterList::ExportFilterList()
    : filters{{kPdfExportClass, QStringLiteral("Archivo PDF"), &exportPdfAskingFile}} {}

const std::vector<ExportFilter>& exportFilters() {
    return registry();
}

void registerExportFilter(const ExportFilter& filter) {
    for (ExportFilter& existing : registry()) {
        if (existing.className == filter.className) {
            existing = filter;
            return;
        }
    }
    registry().push_back(filter);
}

bool exportPdfAskingFile(const PreparedReport& report) {
    const QString title = QStringLiteral("Exportar a PDF");
    const QString name = report.name.trimmed().isEmpty() ? QStringLiteral("Reporte") : report.name.trimmed();
    const QString suggested =
        QDir::home().filePath(DM_Comun().ValidaCaracteresArchivo(name) + QStringLiteral(".pdf"));
    QString fileName = core::ui().saveFileName(title, suggested, QStringLiteral("Archivo PDF (*.pdf)"));
    if (fileName.isEmpty()) {
        return false;
    }
    if (!fileName.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
        fileName += QStringLiteral(".pdf");
    }
    if (!exportToPdf(report, fileName)) {
        core::ui().error(
            title, QStringLiteral("No se pudo grabar el archivo %1").arg(QDir::toNativeSeparators(fileName)));
        return false;
    }
    return true;
}

}  // namespace reports
