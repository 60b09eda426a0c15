#include "reports/ReportModules.h"

#include "session/ModuleRegistry.h"

namespace reports {

void addReportModules(session::ModuleRegistry&) {}

}  // namespace reports
