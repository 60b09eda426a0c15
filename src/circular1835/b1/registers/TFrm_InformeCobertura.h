#pragma once
// The printed list of the hedged operations register: the rows its window holds, one line each.

#include <QString>

#include "core/db/MemTable.h"
#include "reports/preview/Report.h"

namespace circular1835 {

class TFrm_InformeCobertura {
  public:
    TFrm_InformeCobertura();

    QString Label_Razon_Social;
    QString Label_Direccion;
    QString Label_Ubicacion;
    reports::Report frxReport1;

    // The report laid out over the rows (the fields of the window's working copy).
    reports::Report& prepareReport(const core::MemTable& rows);
};

}  // namespace circular1835
