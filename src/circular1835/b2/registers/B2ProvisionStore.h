#pragma once
// The provision and impairment values of equity holdings for file B2, YQ_RES_PROV_IMPAIRMENT_B2: one
// value per company, portfolio, ticker, process code and currency, registered under a closing date.
// The register reads and replaces a company's values of one date at once. Statements run on the
// program's connection and throw core::DbError.

#include <QStringList>
#include <span>

#include "circular1835/b2/registers/ValuesRegisterSupport.h"
#include "session/register/StoreDeclarations.h"

namespace circular1835 {

// The fields of T_TmpDatosProvB2, in the table's order, and the grid's columns.
void defineB2ProvisionFields(core::MemTable& list);
extern const std::span<const GridColumn> kB2ProvisionGrid;

// Every registered date, of all companies.
session::SearchQuery b2ProvisionDates();
// The company's values of the date into the list (emptied first); the first row current.
void readB2ProvisionSet(const QString& empresa, TDateTime fecha, core::MemTable& list);
// Replaces the company's values of the date by the list's rows, each under the company and the date
// (both validity dates). The caller holds the transaction.
void replaceB2ProvisionSet(core::Database& db, const QString& empresa, TDateTime fecha, const core::MemTable& list);
void deleteB2ProvisionSet(core::Database& db, const QString& empresa, TDateTime fecha);

// The two lines of the load file's template, without their line ends.
QStringList b2ProvisionTemplateLines(const QString& separator);

}  // namespace circular1835
