#pragma once
// The rows of the B3 work table YQ_SUP_1835_B3 as the B3 register keeps them: a (portfolio, date)
// set of the user's company read into an in-memory list and written back whole. Statements run on
// the program's connection and throw core::DbError.

#include <QString>
#include <span>

#include "circular1835/b2/registers/ValuesRegisterSupport.h"
#include "session/register/StoreDeclarations.h"

namespace circular1835 {

// The fields of T_TmpDatosB3 in their order ("VALOR_INVERSION" is the work table's
// VALOR_INVERSION_ACTUALIZADO, "verificador_administrador" its verificador_administradora), and the
// grid's columns.
void defineB3ValueFields(core::MemTable& list);
extern const std::span<const GridColumn> kB3ValueGrid;

session::SearchQuery b3ValueSets();
// The company's rows of the set into the list (emptied first). False when there is none or the first
// has no instrument; the list then stays empty.
bool readB3ValueSet(const QString& empresa, const QString& cartera, TDateTime fecha, core::MemTable& list);
// Replaces the set's rows by the list's, under the company, portfolio and date given, texts cleaned
// for the supervisor. The caller holds the transaction.
void replaceB3ValueSet(core::Database& db, const QString& empresa, const QString& cartera, TDateTime fecha,
                       const core::MemTable& list);
void deleteB3ValueSet(core::Database& db, const QString& empresa, const QString& cartera, TDateTime fecha);

}  // namespace circular1835
