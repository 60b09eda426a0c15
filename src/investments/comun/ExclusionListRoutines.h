#pragma once
// Whether a holding is on the projection's exclusion list of a closing date (its flows then never
// count for matching). Database errors are not caught.

#include <QString>

#include "core/DateTime.h"

class ExclusionListRoutines {
  public:
    void Excluye_omd_ProyVctos(const QString& sEmpresa, const QString& sTransaccion, const QString& sFolio_Interno,
                               double fItem_Omd, TDateTime dFecha_Cierre, bool& bExcluye);
};
