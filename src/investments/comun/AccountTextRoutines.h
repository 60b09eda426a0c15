#pragma once
// Account texts as typed in classification descriptions ("1101-Inversiones", "1101 Caja"): the
// account number before the separator, the description after it, the digits of an account, and
// whether a text is a whole number.
//
// The separator is the first hyphen when it comes before the first blank and is not the first
// character, else the first underscore on the same terms, else the first blank. Implemented in
// AccountTextRoutines.cpp.

#include <QString>

class AccountTextRoutines {
  public:
    // The text before the separator (at most 120 characters); always true.
    bool Obtiene_Cuenta(const QString& sDesc_Cuenta, QString& sNum_Cta);
    // Up to 120 characters after the separator; always true.
    bool Obtiene_Descripcion_Cuenta(const QString& sDesc_Cuenta, QString& sDescripcion_Cta);
    // The decimal digits of sCuenta in their order.
    void Obtiene_Cuenta_Contable(const QString& sCuenta, QString& sCtaSinPunto);
    // A valid 32-bit whole number, optionally signed.
    bool EsNumero(const QString& Valor);
};
