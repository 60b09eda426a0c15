#pragma once
// One posting run of an annex: the earlier entries of the process and date replaced by the
// journal lines of every row, all committed together.

#include <QString>

#include "core/DateTime.h"
#include "core/Progress.h"
#include "core/db/MemTable.h"

namespace annexes_var {

struct PostingRunInputs {
    QString caption;        // of the window, for its messages
    QString proceso;        // "ANEXO1" ...
    QString sTipo_Oper;     // operation type of the links
    QString tituloErrores;  // heading line of the error list, before the date
    QString tipoContab;
    QString clasificacion;
    TDateTime fecha = 0;
    QString sFileError;
    bool headsErrorList = true;  // false: the run adds its errors to the list as it stands
};

enum class PostingOutcome { Done, Stopped, Failed };

// The accounting-error list is emptied and gets its heading line (unless the run says otherwise); each row of
// T_Contab is posted in order. A cancel or a database error leaves the journal as it was.
PostingOutcome runPosting(const PostingRunInputs& in, core::MemTable& T_Contab, core::Progress& progress);

}  // namespace annexes_var
