#include "reports/ReportModules.h"

#include "reports/errors/TFrmReportErrores.h"
#include "reports/errors/TFrmReport_Errores.h"
#include "reports/errors/TFrm_Lista_Errores.h"
#include "reports/errors/TfrmErrores.h"
#include "reports/export/GeneratedFiles.h"
#include "reports/export/RPreview.h"
#include "reports/preview/ExportFilters.h"
#include "reports/processlog/TFrmRegistro_Log.h"
#include "reports/script/DM_Funciones_Report.h"
#include "session/ModuleRegistry.h"

namespace reports {

void addReportModules(session::ModuleRegistry& registry) {
    registry.add<TRPreview>();
    registry.add<GeneratedFileOpener>();
    registry.add<ExportFilterList>();
    registry.add<TFrmRegistro_Log>();
    registry.add<TFrmReportErrores>();
    registry.add<TFrmReport_Errores>();
    registry.add<TDMErrorres>();
    registry.add<TfrmErrores>();
    registry.add<TFrm_Lista_Errores>();
    registry.add<Tfrm_funciones_report>();
}

}  // namespace reports
