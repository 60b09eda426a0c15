#pragma once
// Accounts of a company with banks and custodians (YQ_SYS_ID_CTA).

#include <QString>

#include "core/DateTime.h"

class TDM_Ayuda_Custodios {
  public:
    // Nro_cuenta of the company's account of that type with the account holder in the currency,
    // in force at the day, and serving the portfolio when one is given; empty when none.
    QString Obtiene_Nro_Cuenta(const QString& sEmpresa, const QString& sTipo_Cuenta, const QString& sCartera,
                               const QString& sIdentidad_cta, const QString& sMoneda, TDateTime dFecha);
};

TDM_Ayuda_Custodios& DM_Ayuda_Custodios();
