#pragma once
// The export filters of prepared reports that the preview window lists under its save button: a
// class name (the window picks out "TfrxPDFExport" and "TfrxMailExport"), the text of the menu entry
// and the export itself. The PDF filter is always registered; the program may register others.

#include <QString>
#include <functional>
#include <vector>

#include "reports/preview/PreparedReport.h"

namespace reports {

struct ExportFilter {
    QString className;
    QString description;
    // Asks what it needs through core::ui(), writes, reports its own errors; false when cancelled
    // or failed.
    std::function<bool(const PreparedReport& report)> run;
};

inline const QString kPdfExportClass = QStringLiteral("TfrxPDFExport");
inline const QString kMailExportClass = QStringLiteral("TfrxMailExport");
inline const QString kDotMatrixExportClass = QStringLiteral("TfrxDotMatrixExport");  // never listed

// The module holding the registered filters, the PDF filter first.
class ExportFilterList {
  public:
    ExportFilterList();
    std::vector<ExportFilter> filters;
};

// In registration order.
const std::vector<ExportFilter>& exportFilters();
void registerExportFilter(const ExportFilter& filter);  // replaces a filter of the same class

// The PDF filter's work: the file chosen in a Save dialog, then the PDF (an error message when it
// cannot be written).
bool exportPdfAskingFile(const PreparedReport& report);

}  // namespace reports
