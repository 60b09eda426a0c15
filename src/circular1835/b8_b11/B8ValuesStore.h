#pragma once
// The B8 work rows as the values maintainer holds them: its grid's columns, the company's set of a
// portfolio and date (row by row, or summed per code and origin over a run's scope), and the set
// written back. Statements run on the program's connection and throw core::DbError.

#include <QString>
#include <QStringList>
#include <span>

#include "circular1835/b2/registers/ValuesRegisterSupport.h"
#include "session/register/StoreDeclarations.h"

namespace circular1835 {

void defineB8ValueFields(core::MemTable& list);
extern const std::span<const GridColumn> kB8ValueGrid;

session::SearchQuery b8ValueSets();

// The company's rows of the set, one grid row each, by code. False when there is none.
bool readB8ValueSet(const QString& empresa, const QString& cartera, TDateTime fecha, core::MemTable& list);
// The rows of the date, of one portfolio of the company or of the companies and portfolios of a
// consolidated selection, summed per code and origin, by code and origin.
void sumB8ValueSet(bool consolida, const QString& empresa, const QString& cartera,
                   const QStringList& empresas, const QStringList& carteras, TDateTime fecha,
                   core::MemTable& list);
// The company's set replaced by the list's rows; the codes without a representative part keep none.
void writeB8ValueSet(core::Database& db, const QString& empresa, const QString& cartera, TDateTime fecha,
                     const core::MemTable& list);
void deleteB8ValueSet(core::Database& db, const QString& empresa, const QString& cartera, TDateTime fecha);

}  // namespace circular1835
