#pragma once
// Holdings: the companies of each holding (YQ_SYS_DEF_HOLDING).

#include <QString>

class TDM_Holding_Empresas {
  public:
    // TIPO_REL_HOLDING of the company; found false (and an empty text) when it has none.
    void Descripcion_Relacion(const QString& sEmpresa, QString& sDescripcion, bool& found);
};

TDM_Holding_Empresas& DM_Holding_Empresas();
