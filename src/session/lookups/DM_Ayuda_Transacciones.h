#pragma once
// Operations (YQ_TRA_OMD).

#include <QString>

class TDM_Ayuda_Transacciones {
  public:
    // The operation (company, transaction, folio) exists; false for an empty folio.
    bool Existe_Operacion(const QString& sEmpresa, const QString& sTransaccion, const QString& sFolio);
};

TDM_Ayuda_Transacciones& DM_Ayuda_Transacciones();
