#pragma once
// Company types of identities (YQ_SYS_ID_TIPO) and the default company of a type
// (YQ_SYS_DFLT_TIPEMP).

#include <QString>

#include "core/DateTime.h"

class TDM_Ayuda_Tipo_Empresas {
  public:
    // The company set for the identity, address item and type; when the item has none, its parent
    // address items are asked in turn; " " when no item up the tree has one.
    QString Default_TipEmp(const QString& sEmpresa, double fItem_Dir, const QString& sTipo_Empresa);
    // The identity has the company type in force at the day; false for an empty identity.
    bool Leer_Tipo_Empresa(const QString& sCodigo_Identidad, const QString& sTipo_Empresa, TDateTime dFecha);

    // The search dialog "Empresas segun tipo :" + type over the identities with the company type
    // in force at the day, ordered by code. A choice replaces the code and sets ok; cancelled, the
    // code is untouched and ok false.
    void Ayuda_Tipo_Empresa(QString& sCodigo, const QString& sTipo_Empresa, bool& ok, TDateTime dFecha);
    void Ayuda_Tipo_Empresa(QString& sCodigo, const QString& sTipo_Empresa, TDateTime dFecha, bool& ok);
    bool Ayuda_Tipo_Empresa(QString& sCodigo, const QString& sTipo_Empresa, TDateTime dFecha);
};

TDM_Ayuda_Tipo_Empresas& DM_Ayuda_Tipo_Empresas();
