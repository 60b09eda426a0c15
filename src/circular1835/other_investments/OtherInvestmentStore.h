#pragma once
// The other-investments register (YQ_SUP_OTRASINV1835 and its details per process date,
// YQ_SUP_OTRASINV_DET1835): an investment is read, replaced whole (head and every detail) and
// deleted by its key; the checks of its entry ask here. Statements run on the program's
// connection and throw core::DbError.

#include <QString>
#include <optional>
#include <span>

#include "core/DateTime.h"
#include "core/db/MemTable.h"
#include "session/register/RowColumns.h"

namespace core {
class Database;
}

namespace circular1835::other_investments {

// The key the window reads, replaces and deletes an investment by.
struct InvestmentKey {
    QString empresa, cartera, codigo, tipo, moneda, custodia;
};

// The detail list's fields, in the grid's order (the detail columns but the key and the instrument).
std::span<const session::reg::Column> detailColumns();

// The supervisor's custody code and the custodian's name (cut to 60) of a custodian for a kind.
struct Custody {
    QString codigo;
    QString nombre;
    bool sinNombre = false;  // a custodian given whose name is empty: the entry is refused
};
Custody custodyOf(const QString& custodia, const QString& tipo, TDateTime fecha);

bool investmentExists(const InvestmentKey& key);
// The investment's details, newest date first, in place of the table's rows.
void readDetails(const InvestmentKey& key, core::MemTable& details);
// The order item a kind's description carries; none when the kind has no description.
std::optional<double> kindOrderItem(const QString& tipo);
// The country has a supervisor code at the date.
bool countryHasCode(const QString& pais, TDateTime fecha);

// Head and details in place of the stored ones of the key; every detail takes the investment's
// custody code and name. In the caller's transaction.
void replaceInvestment(core::Database& db, const InvestmentKey& key, double itemOrden, const core::MemTable& details,
                       const Custody& custody);
void deleteInvestment(core::Database& db, const InvestmentKey& key);

}  // namespace circular1835::other_investments
