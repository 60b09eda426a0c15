#include "limits/results/LimitResultReports.h"

#include <QMessageBox>

namespace limits {

// Placeholder until the outputs land; the viewer's button already calls it.
bool produceReports(QWidget* viewer, const ResultsContext&, const ReportChoice&, const ViewerHooks&) {
    QMessageBox::information(viewer, QStringLiteral("Reportes"), QStringLiteral("Reportes no disponibles"));
    return false;
}

}  // namespace limits
