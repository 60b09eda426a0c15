#pragma once
// "&Informe": the printed report of a generator's work table, the rows of the process date and the
// run's scope (one portfolio, or the consolidated pairs of the run), previewed with their data for
// export. A file gives its table, order, titles and the report's columns and groups.

#include <QString>
#include <functional>

#include "generator/GeneratorReadStep.h"

namespace core {
class Ui;
}
namespace reports {
class Report;
}

namespace generator {

struct WorkTableReport {
    QString workTable;
    QString order;  // ORDER BY of the rows
    QString name;   // the report's name
    QString title;
    std::function<void(reports::Report&)> layout;  // columns and groups
};

// False when the inputs are missing (the message shown) or the report could not be built (its
// message shown: "Error en Reporte Imprime Detalle ").
bool showWorkTableReport(const WorkTableReport& report, const Inputs& form, const QString& caption,
                         const QString& missingPortfolio, core::Ui& ui);

}  // namespace generator
