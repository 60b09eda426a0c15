#pragma once
// The printed tables 4 to 6 of the mutual, from the result table of the last run. The words of the
// titles follow the object type of that run; amounts are in thousands, shares and limits are
// percentages. Database errors reach the caller.

#include <QString>
#include <QStringList>

#include "core/DateTime.h"
#include "core/db/MemTable.h"
#include "reports/preview/Report.h"

namespace mutuals_suseso {

struct CuadroLimitesReportInputs {
    QString cartera;
    TDateTime fechaCierre = core::kNullDate;
    QString clasificacion;
    QString sObjeto;      // of the last run: "INSTRUM" or "EMISOR"
    QString limiteSerie;  // table 6: the limit field's text
    QStringList nodos;    // table 6: the grid descriptions of the ticked nodes
};

reports::Report cuadro4Report(const core::MemTable& T_Cuadro4, const CuadroLimitesReportInputs& in);
reports::Report cuadro5Report(const core::MemTable& T_Cuadro5, const CuadroLimitesReportInputs& in);
reports::Report cuadro6Report(const core::MemTable& T_Cuadro6, const CuadroLimitesReportInputs& in);

}  // namespace mutuals_suseso
