#pragma once
// The SVCI equity operations of a month: every equity purchase of the period and every part of its
// sales taken from one purchase lot, national issuers only, completed with the supervisor's codes
// and stored in YQ_SVCI_OPERACION_RV under the period's end date.
//
// A run replaces the user's company's rows of the end date and stores its own in one transaction
// with its work rows: a database error or a stop asked by the user leaves the table as it was.

#include <QString>

#include "core/DateTime.h"

namespace core {
class Progress;
}
namespace mutual_runs {
class MutualErrorList;
}

namespace svci {

struct OperRvInputs {
    QString cartera;
    bool consolida = false;
    TDateTime fechaInicio = 0;  // the null date: the first day of the end date's month
    TDateTime fechaTermino = 0;
    QString carpeta;
};

enum class OperRvControl { Ninguno, Cartera, FechaTermino };

struct OperRvOutcome {
    enum class Fin {
        Rechazado,   // an input was refused: nothing ran
        Conservado,  // the user kept the rows already stored for the date
        SinDatos,    // the period has no operation to report
        Terminado,
        Abortado,  // stopped by the user: nothing stored
        Fallido,   // a database error: nothing stored
    };
    Fin fin = Fin::Rechazado;
    int leidos = 0;
    int insertados = 0;
    OperRvControl foco = OperRvControl::Ninguno;
};

// The first day of the date's month, where the period starts.
TDateTime periodStart(TDateTime fechaTermino);

// Checks the inputs in order and says the first one missing; an empty start date is taken from the
// end date first.
bool valida_parametro(const QString& caption, OperRvInputs& in, OperRvOutcome& out);

OperRvOutcome runOperRv(const QString& caption, OperRvInputs in, mutual_runs::MutualErrorList& errores,
                        core::Progress& progress);

}  // namespace svci
