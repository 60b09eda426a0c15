#pragma once
// A version of an investment limit (process, limit code, start) kept in five tables: the header
// YQ_SUP_251_LIM, its instrument groups YQ_SUP_251_LIM_DET, their tickers YQ_SUP_251_LIM_NEMO,
// its portfolios YQ_SUP_251_LIM_CARTERA and the lists of values of its minimum and maximum
// YQ_SUP_251_LIM_LISTAVAL. The window edits a version in four in-memory tables; a save replaces
// the version as a whole inside one transaction.

#include <QString>
#include <QStringList>
#include <optional>

#include "core/DateTime.h"
#include "core/db/MemTable.h"

namespace core {
class Database;
}

namespace master_data {

struct LimitKey {
    QString Proceso;
    QString Codigo_Limite;
    TDateTime Fecha_Desde = core::kNullDate;
};

// The window's tables: T_TempLimites (one header row), T_TmpDetLimite, T_TmpLimNemo, Tbl_PorcDetLimites.
struct LimitTables {
    core::MemTable header{QStringLiteral("T_TempLimites")};
    core::MemTable detail{QStringLiteral("T_TmpDetLimite")};
    core::MemTable nemo{QStringLiteral("T_TmpLimNemo")};
    core::MemTable lista{QStringLiteral("Tbl_PorcDetLimites")};

    LimitTables();
    void clear();
};

// Whether the database has the optional columns Valor_Comparacion and Moneda.
bool hasComparisonColumns();

// Fills the four tables with the stored version; false (tables emptied) when there is none.
bool loadLimit(const LimitKey& key, bool bComparacion, LimitTables& tables);
// The start of the version in force at the date: the latest start among those in force.
std::optional<TDateTime> limitVersionInForce(const QString& proceso, const QString& codigo, TDateTime date);
// True when a version of the code ends on or after the date (an open version never does).
bool limitStillInForce(const QString& proceso, const QString& codigo, TDateTime desde);

struct LimitSave {
    bool bComparacion = true;
    bool carteras = false;  // "Cartera(s)": the limit applies to a list of portfolios
};

// Replaces the version from the tables (the header's current row holds the key).
void writeLimit(core::Database& db, const LimitTables& tables, const LimitSave& options);
void deleteLimit(core::Database& db, const LimitKey& key);

// The portfolios chosen for this run (YQ_SYS_PARAM_EMPRESA under the run id) that exist, in order.
QStringList runPortfolios();

}  // namespace master_data
