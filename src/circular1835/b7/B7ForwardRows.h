#pragma once
// The forward rows of the B7 read step (record type 3): one row of YQ_SUP_1835_B7_3 per contract
// the forward valuation valued at the process date, from its valuation row, its counterparty and
// its share of the pledged margin.

#include <QString>
#include <QStringList>

#include "core/DateTime.h"

namespace core {
class Progress;
}
namespace generator {
class ErrorList;
}

namespace circular1835::b7 {

struct B7RowsRun {
    TDateTime fecha = 0;
    qint64 pid = 0;
    bool consolida = false;
    QString empresa, cartera;
    QStringList empresas, carteras;
    bool otrcla = false;
    QString origen;  // the stored ORIGEN_INFORMACION
    TDateTime fechaTSA = 0;
    bool procesoTSA = false;
    QString sProceso_TSA;
    core::Progress* progress = nullptr;
};

// The rows written; a contract that cannot be reported is an error row. Throws core::DbError.
int writeForwardRows(const B7RowsRun& run, generator::ErrorList& errores);

// The price of one side in terms of the other, and the like: the dividend when the divisor is 0.
double quotient(double dividend, double divisor);
// A value as the file's mask with that many decimals reads it back (half away from zero).
double masked(double value, int decimals);

}  // namespace circular1835::b7
