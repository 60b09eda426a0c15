#pragma once
// Membership of an identity in the holding of a company.

#include <QString>

class TDM_Ayuda_Empresas_Holding {
  public:
    // Result true, with the identity's Razon_Social_Pat, when the identity is a company of the
    // company's holding or the company itself; false at once for an empty identity.
    void Leer_Emp_Holding(const QString& sEmpresa, const QString& sCodigo_Identidad, QString& sRazon_Social,
                          bool& Result);

    // Search dialog over the companies of the company's holding (the company alone when it is in
    // none). A choice returns its code and name with ok true; cancelled, ok false and both untouched.
    void Ayuda_EmpHolding(const QString& sEmpresa, QString& sCodigo, QString& sNombre, bool& ok);
};

TDM_Ayuda_Empresas_Holding& DM_Ayuda_Empresas_Holding();
