#pragma once
// The company's technical reserves (YQ_FIN_DATADIC_EMPRESA): per company, reserve code and
// validity date, the value and its currency, company-wide unless a portfolio is given.

#include <QString>

#include "core/DateTime.h"

namespace core {
class Database;
}

namespace master_data {

struct ReservaTecnica {
    QString EMPRESA;
    QString CODIGO;
    TDateTime FECHA = core::kNullDate;
    QString CARTERA;  // blank: company-wide (stored NULL)
    QString MONEDA;
    double VALOR = 0;
};

// The value of the company, code and day replaced (deleted and inserted again).
void replaceReservaTecnica(core::Database& db, const ReservaTecnica& row);
void deleteReservaTecnica(core::Database& db, const ReservaTecnica& key);

}  // namespace master_data
