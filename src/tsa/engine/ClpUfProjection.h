#pragma once
// The projected value of one unit of the process currency in the conversion currency for each
// month bucket, grown by the inflation implied by the central bank's peso and indexed-unit bond
// rates at 5 and 10 years.

#include <QString>
#include <array>

#include "core/DateTime.h"

namespace tsa {

struct TReg_Uf {
    double fValorUf = 0;
};
using TArray_Clp_a_Uf = std::array<TReg_Uf, 1501>;

// The run values the table reads and its error rows carry.
struct ClpUfRun {
    QString sMon_Proces;
    QString sMon_Conver;
    TDateTime dFecha_Proceso = 0;
    TDateTime dFecha_Hora_Servidor = 0;
};

// Every missing rate and a failed conversion each leave an error row; the table is filled only
// when all five values were found (Result true), and is left as it was otherwise.
void Carga_CLP_a_Uf(const ClpUfRun& run, TDateTime fecha_proceso, const QString& sModulo_Ejecutado,
                    TArray_Clp_a_Uf& Array_Clp_a_Uf, bool& Result);

}  // namespace tsa
