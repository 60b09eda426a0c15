#pragma once
// Identity data that reports print: the name and tax number of a company or issuer, and the
// contact person of an address.
//
// Database errors are not caught. Implemented in IdentityRoutines.cpp.

#include <QString>

#include "core/DateTime.h"

class IdentityRoutines {
  public:
    // Name and tax number (credencial "digits-check character") of the identity. Not found: false
    // with 0 and empty texts. A credencial without "-" or whose digits are no number gives fRut 0
    // and false while the name stays filled.
    bool Valores_Identidad(const QString& sIdentidad, double& fRut, QString& sDigito, QString& sRazon_social);

    // The first contact of the type for the identity's address item valid at the date, other than
    // contact fItem when fItem is not 0. sContacto is cleared first; when none is found it stays
    // empty and fItem_Contacto and sCargo keep their values.
    void Leer_Contacto(const QString& sCODIGO_IDENTIDAD, double fITEM_DIR, TDateTime dFecha,
                       const QString& sTipo_Contacto, double fItem, QString& sContacto, double& fItem_Contacto,
                       QString& sCargo);
};
