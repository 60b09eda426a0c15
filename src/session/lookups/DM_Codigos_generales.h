#pragma once
// General code lists: detail codes with descriptions (YQ_SYS_COD_DET, its work copy
// YQ_TMP_COD_DET) and the default detail of a list per system and transaction (YQ_SYS_COD_DEFAULT).

#include <QString>

class TDM_Codigos_generales {
  public:
    // Desc_Detail of (list, detail), both trimmed; a blank detail code is never found.
    void Leer_Codigo_General(const QString& sCodigo_General, const QString& sCodigo_Detalle,
                             QString& sDescripcion, bool& Result);
    // The same from the work copy YQ_TMP_COD_DET.
    void Leer_Codigo_General_Tmp(const QString& sCodigo_General, const QString& sCodigo_Detalle,
                                 QString& sDescripcion, bool& Result);
    // Cod_Detail for (list, system, transaction); when the transaction has no row of its own, the
    // row of transaction " " (an empty transaction means " "); " " when there is still none.
    QString default_codgen(const QString& sCod_General, const QString& sSistema, const QString& sTransaccion);
};

TDM_Codigos_generales& DM_Codigos_generales();
