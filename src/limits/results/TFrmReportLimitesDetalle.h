#pragma once
// "DETALLE OMD LIMITES DE INVERSION": the holdings behind a limit as the results viewer's lower
// list shows them, by portfolio with the portfolio's present value summed, on landscape letter.

#include <QString>

#include "core/db/MemTable.h"
#include "reports/preview/Report.h"

namespace limits {

class TFrmReportLimitesDetalle {
  public:
    TFrmReportLimitesDetalle();

    QString Label_Razon_Social;
    QString Label_Direccion;
    QString Label_Ubicacion;
    QString Lbl_Titulo;  // also the report's name

    // Lays the lower list's rows (kLowerListColumns) out on pages.
    reports::Report& prepareReport(const core::MemTable& holdings);

    reports::Report ReportLimites;
};

}  // namespace limits
