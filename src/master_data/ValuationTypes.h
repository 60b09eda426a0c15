#pragma once
// The valuation type of the holdings per process and company (YQ_SUP_VALUAC), narrowed by any mix
// of portfolio, country, issuer, instrument, series and motive (blank: any), from a start date and
// until an optional end.

#include <QString>

#include "core/DateTime.h"

namespace core {
class Database;
}

namespace master_data {

struct ValuationType {
    QString Proceso;
    QString Empresa;
    QString Cartera;
    QString Pais;
    QString Emisor;
    QString Instrumento;
    QString Serie;
    QString Motivo;
    QString Valorizacion;
    TDateTime Fecha_Desde = core::kNullDate;
    TDateTime Fecha_Hasta = core::kNullDate;  // null: open
};

// The rows with the row's identifying columns (the end date aside); a blank narrowing column
// matches NULL or an empty text.
void deleteValuationKey(core::Database& db, const ValuationType& key);
// The same, also equal in the end date (a null end matching NULL): the delete of the window.
void deleteValuationRow(core::Database& db, const ValuationType& row);
// Blank narrowing columns are written as empty text; the end date only when it is set.
void insertValuationType(core::Database& db, const ValuationType& row);

}  // namespace master_data
