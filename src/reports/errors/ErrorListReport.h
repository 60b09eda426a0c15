#pragma once
// What the two shared error-list forms have in common: the heading texts their callers fill, and
// the preview of their in-memory list through the preview window (run modally through the
// dialog runner, so tests drive it like any other dialog).

#include <QString>

#include "core/db/MemTable.h"
#include "reports/preview/Report.h"

namespace reports {

// The memo objects of the page heading.
struct ErrorListHeading {
    QString Lbl_Titulo;
    QString Label_Razon_Social;
    QString Label_Direccion;
    QString Label_Ubicacion;
};

// The heading texts on the report (the title, the company lines), its rows copied from the list.
void fillErrorReport(Report& report, const ErrorListHeading& heading, const core::MemTable& rows);
// The same, the rows handed over rather than copied.
void fillErrorReport(Report& report, const ErrorListHeading& heading, core::MemTable&& rows);

// Prepares the report and shows it in the preview window; returns the window's result. With rows
// to export, the window's "Exportar Data del reporte" exports them. The report's rowPass, when set,
// is also called while the rows to export are copied and dropped again.
int previewErrorReport(Report& report, const core::MemTable* exportRows = nullptr);

}  // namespace reports
