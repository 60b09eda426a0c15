#pragma once
// The errors of a report or file run, from the session's process log (CommonDatabaseRoutines::
// Tabla_Log): the caller copies the log into YQ_Errores of the session's form (frmErrores()) and
// calls DM_Errorres().Imprime_Errores, which previews each distinct error once and leaves them in
// "Errores.txt" of the temporary folder.

#include <QString>

#include "core/db/MemTable.h"
#include "reports/errors/ErrorListReport.h"
#include "reports/preview/Report.h"

namespace Informe_Errores {
// cString with every character equal to cSearch (one character; a longer one matches nothing)
// replaced by the first character of cReplace.
QString StrTran(const QString& cString, const QString& cSearch, const QString& cReplace);
}  // namespace Informe_Errores

class TfrmErrores : public reports::ErrorListHeading {
  public:
    TfrmErrores();

    // Fecha, Folio, Transaccion, Item_Omd, Mensaje, Modulo: the fields of the process log.
    core::MemTable YQ_Errores;
    QString sNom_Reporte;
    QString QRLabel2 = QStringLiteral("Informe de Errores en Reporte");
    QString Label_Fechas;
    QString QRLabel6;  // the process id
    reports::Report frxReport1;

    // The report over the distinct rows of YQ_Errores (through local SQL), then "Errores.txt":
    // the report's name line and one line per error, its line feeds as ",". Throws TextFileError
    // when the file cannot be written.
    reports::Report& prepareReport();

  private:
    void writeErrorFile(const core::MemTable& rows) const;
};

// The session's form, whose YQ_Errores the callers fill.
TfrmErrores& frmErrores();

class TDMErrorres {
  public:
    // False, and nothing shown, unless DM_Global_Var().bError_Informe; otherwise the errors of
    // frmErrores() previewed under the report's name, and true. Database errors of the heading and
    // TextFileError reach the caller.
    bool Imprime_Errores(const QString& sNombre_Reporte);
};

TDMErrorres& DM_Errorres();
