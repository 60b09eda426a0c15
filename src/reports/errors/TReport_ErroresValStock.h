#pragma once
// The errors that the progress window collected in a valuation or projection run, previewed under
// the user's company heading. The projection and coupon forms fill and preview it with their own
// titles.

#include "core/db/MemTable.h"
#include "reports/errors/ErrorListReport.h"
#include "reports/preview/Report.h"

class QWidget;

namespace reports {
class ProcessErrorList;
}

class TReport_ErroresValStock : public reports::ErrorListHeading {
  public:
    TReport_ErroresValStock();

    // Empresa, PROCESO, FECHA_PROCESO, USUARIO, REGISTRO, MODULO_ERROR, DESCRIPCION, NIVEL.
    core::MemTable T_Errores;
    reports::Report frxReport1;

    // Appends the rows of another error table, its texts cut to this table's fields.
    void appendErrors(const core::MemTable& source);

    // Previews T_Errores under the heading of the user's company, with the print dialog, modally
    // over owner. Database errors of the heading reach the caller.
    void preview(QWidget* owner);

    // The report over T_Errores with the heading texts; not shown.
    reports::Report& prepareReport();

    // The errors of the progress window (texts longer than this table's fields are cut), previewed
    // with the heading of the user's company. Database errors of the heading reach the caller.
    static void muestra_val_errores(const reports::ProcessErrorList& progressErrors);
};
