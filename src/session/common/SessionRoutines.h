#pragma once
// The routines of the common data module that belong to the session: the named statements of the
// database kind, the server's clock and the workbook settings read at start-up.

#include <QString>

#include "core/DateTime.h"

class CommonSessionRoutines {
  public:
    // The statement named sComando in YQ_SYS_COMANDOS for the session's database kind
    // (DM_Variables_Menu().sDriver, or the open connection's kind when that is blank). A missing
    // or blank statement throws session::FatalError naming the command and the kind.
    QString leer_Comando(const QString& sComando);

    // The database server's date and time (named statement "FECHAHORA", field Fecha_Servidor);
    // today's local date, without time, when the driver is "LOCAL".
    TDateTime fecha_hora_Servidor();

    // Reads the workbook settings of the settings file into sDirExcel, sExtencion and sDesplegar and
    // decides DM_Global_Var().bExiste_Dll. Called once at start-up.
    void existe_dll_excel();
};
