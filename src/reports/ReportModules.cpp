#include "reports/ReportModules.h"

#include "reports/export/GeneratedFiles.h"
#include "reports/export/RPreview.h"
#include "reports/preview/ExportFilters.h"
#include "reports/processlog/TFrmRegistro_Log.h"
#include "session/ModuleRegistry.h"

namespace reports {

void addReportModules(session::ModuleRegistry& registry) {
    registry.add<TRPreview>();
    registry.add<GeneratedFileOpener>();
    registry.add<ExportFilterList>();
    registry.add<TFrmRegistro_Log>();
}

}  // namespace reports
