#pragma once
// A plain list of error lines written while accounting entries are posted: the posting forms add
// lines with Inf_Lista_Errores::Insert_Error_Conta, fill the labels and preview the list.

#include "core/db/MemTable.h"
#include "reports/errors/ErrorListReport.h"
#include "reports/preview/Report.h"

class TFrm_Lista_Errores : public reports::ErrorListHeading {
  public:
    TFrm_Lista_Errores();

    core::MemTable T_Paradox;  // Linea, 250 characters
    QString FrxFecha_Cierre;
    QString FrxFecha_Cierre_Anterior;
    QString FrxPid;
    QString Label_Proceso = QStringLiteral("Process ID:");
    QString Label_Fechas = QStringLiteral("Fecha Cierre : dd/mm/aaaa  Fecha Cierre Anterior : dd/mm/aaaa");
    reports::Report frxReport1;

    reports::Report& prepareReport();
    int Preview();
};

// The session's list.
TFrm_Lista_Errores& Frm_Lista_Errores();

namespace Inf_Lista_Errores {
// One line appended to the session's list; a longer line is cut to the field's 250 characters.
void Insert_Error_Conta(const QString& sLinea);
}  // namespace Inf_Lista_Errores
