#pragma once
// The provision (impairment) values register, YQ_RES_PROV_IMPAIRMENT: one date's set of values of
// a company is read, kept in an in-memory list and written back whole. A set is the company's rows
// of the date whose process code is a code of the "PROCPROV" list. Statements run on the program's
// connection and throw core::DbError.

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "core/db/Query.h"
#include "session/register/StoreDeclarations.h"

namespace circular1835 {

struct ProvisionValue {
    QString empresa;
    QString transaccion;
    QString folioInterno;
    double itemOmd = 0;
    TDateTime fechaDesde = core::kNullDate;
    TDateTime fechaHasta = core::kNullDate;
    QString codigoProceso;
    QString moneda;
    double valor = 0;
    QString tipoCarga;
    QString modeloPropio;
    std::optional<double> stage;
    std::optional<double> precio;
    std::optional<double> deterioroUnitario;
};

// The in-memory list: its fields, in grid order, and one row read or written.
void addProvisionFields(core::MemTable& list);
ProvisionValue provisionAt(const core::MemTable& list, int row);
// Writes the values into the list's row being edited or appended; the caller posts it.
void setProvisionFields(core::MemTable& list, const ProvisionValue& value);
QList<ProvisionValue> provisionList(const core::MemTable& list);

// The impairment process code of the valuation parameters; nothing when the parameter is missing.
std::optional<QString> provisionProcessParameter();

// The stored (date, process code) pairs of every company, of that process code when one is given.
session::SearchQuery provisionDateSearch(const std::optional<QString>& codigoProceso);

// The company's set of the date (every provision process code), in key order.
QList<ProvisionValue> storedProvisionSet(const QString& empresa, TDateTime fecha);

// Replaces the company's set of the date by the values, each stored under that date (both
// validity dates) and the company. The caller holds the transaction.
void replaceProvisionSet(core::Database& db, const QString& empresa, TDateTime fecha, const QList<ProvisionValue>& values);
void deleteProvisionSet(core::Database& db, const QString& empresa, TDateTime fecha);

// Every company's rows of the date, for the spreadsheet listing.
QString provisionReportSql();
core::Params provisionReportParams(TDateTime fecha);
QString provisionReportTitle(TDateTime fecha);

// The two lines of the load file's template (without line ends).
QStringList provisionTemplateLines(const QString& separator);

}  // namespace circular1835
