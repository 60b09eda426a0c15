#pragma once
// The stored side of the property register: a period of a property is one YQ_SUP_BRAIZ row of the
// session's company, with its values and appraisals (YQ_SUP_BRAIZ_DAT, YQ_SUP_BRAIZ_TAS) hanging on
// the same portfolio, ROL and start. The window's fields read and write one in-memory row defined
// from the column list; the checks of a save and the look-ups of the window ask here.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <span>

#include "core/DateTime.h"
#include "core/db/MemTable.h"
#include "session/register/RowColumns.h"

namespace core {
class Database;
class Dialect;
}
namespace session {
struct SearchQuery;
}
namespace session::reg {
struct TreeNode;
}

namespace real_estate {

// A property's period: portfolio, ROL and start.
struct PropertyKey {
    QString cartera;
    QString rol;
    TDateTime fechaDesde = core::kNullDate;
};

// The kinds a property may be of (local, office, ...): one "S"/"N" column each, in the window's order.
std::span<const session::reg::Column> propertyKindColumns();
// T_BRaiz: one row of the register's columns (the company excepted, which is the session's).
void definePropertyRecord(core::MemTable& record);
// The stored period into record (emptied first); false when there is none.
bool readProperty(const PropertyKey& key, core::MemTable& record);
// Replaces the period of the record's current row (deleted, then inserted). The purchase's folio and
// item are kept only with its transaction (a leasing); without one they stay NULL.
void writeProperty(core::Database& db, const core::MemTable& record);
// Removes the period from each of its tables; step runs each table's statement, so that the window
// names the table in the refusal a failure gives.
using TableStep = std::function<void(const QString& table, const std::function<void()>& statement)>;
void deleteProperty(core::Database& db, const PropertyKey& key, const TableStep& step);

// True when another open period of the ROL reaches into [start, end] (end null: today).
bool openPeriodOverlaps(const QString& rol, TDateTime desde, TDateTime hasta);
// True when some period of the ROL is still open (no end).
bool rolHasOpenPeriod(const QString& rol);

// The register's kind of the instrument code (YQ_FIN_INSTRUM.Tipo_Instrumento); "" when unknown.
QString instrumentType(const QString& instrumento);
// Whether the company's portfolio bought that folio and item of the instrument (a purchase that is no
// repurchase agreement).
bool purchaseExists(const QString& cartera, const QString& folio, double item, const QString& instrumento);
// The transaction of the company's operation folio and item; none when there is no such operation.
std::optional<QString> operationTransaction(const QString& folio, double item);
// Another ROL that holds the folio and item in a period open at the date.
std::optional<QString> rolHoldingPurchase(const QString& rol, const QString& folio, double item, TDateTime desde);

// The city and the country of a commune (its parent division and its country).
struct CommuneParents {
    QString ciudad;
    QString pais;
};
std::optional<CommuneParents> communeParents(const QString& comuna);

// The look-ups of the window.
QStringList instrumentCodes();
QStringList propertyCurrencies();

// The statement of the property search ("Busca de Bienes Raíces") in the database's own dialect.
QString propertySearchSql(const core::Dialect& dialect);
// The search of the company's properties: statement, parameters and date columns.
session::SearchQuery propertySearch();
// The property sheet: the ROL's periods, or every property of the company when rol is empty.
void exportPropertySheet(const QString& rol);

}  // namespace real_estate
