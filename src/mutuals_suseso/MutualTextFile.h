#pragma once
// The mutual's text files 25 (the purchases, sales, redemptions and maturities of a period, from
// tables 1 and 2) and 26 (the portfolio held at a closing date, from table 3): a positional header
// and one ";"-separated record per row, every row translated into the mutual supervisor's codes.
// The file is kept only when every row could be written; otherwise none is left and the error
// list says why.

#include <QString>

#include "core/DateTime.h"
#include "core/RecordLayout.h"
#include "mutual_runs/MutualTableRun.h"

namespace mutuals_suseso {

enum class MutualFile { Archivo25 = 25, Archivo26 = 26 };

struct MutualFileInputs {
    QString cartera;  // text of the portfolio box ("CONSOLIDA" for the run's pairs)
    bool consolida = false;
    TDateTime fechaInicial = 0;  // file 25 only
    TDateTime fechaCierre = 0;   // 0: none, or a text that is no date
    QString carpeta;
    bool corregido = false;  // "Archivo Corregido"
};

struct MutualFileOutcome {
    mutual_runs::MutualRunOutcome run;
    QString ruta;  // the file written; empty when none was
};

MutualFileOutcome runMutualFile(MutualFile archivo, const QString& caption, const MutualFileInputs& in,
                                mutual_runs::MutualErrorList& errores, core::Progress& progress);

// The file's name: the mutual's code, the file number and the closing month ("12325.MAR").
QString mutualFileName(const QString& codigoMutual, MutualFile archivo, TDateTime fechaCierre);

// The header and detail layouts of each file.
const core::RecordLayout& mutualHeaderLayout();
const core::RecordLayout& mutualDetailLayout(MutualFile archivo);

// The issuer's RUT as the files write it: the credential's number zero-padded to 8 digits, "-" and
// the check digit; empty when the credential has no "-" or no number before it.
QString rutField(const QString& credencial);

}  // namespace mutuals_suseso
