#pragma once
// The rows of the B2 work table YQ_SUP_1835_B2 as the values register keeps them: a (portfolio,
// date) set of the user's company read into an in-memory list, its national equity rows shown and
// the others set aside, and the shown rows written back one ticker at a time. Statements run on the
// program's connection and throw core::DbError.

#include <QString>

#include <span>

#include "circular1835/b2/registers/ValuesRegisterSupport.h"
#include "session/register/StoreDeclarations.h"

namespace circular1835 {

// The fields of T_TmpDatosB2 (and of the set-aside list), in their order; "Provision" is the work
// table's DETERIORO.
void defineB2ValueFields(core::MemTable& list);
// The grid's columns, in the grid's order.
extern const std::span<const GridColumn> kB2ValueGrid;

session::SearchQuery b2ValueSets();

// The company's rows of the set, by instrument code and ticker: national rows of the equity codes
// into shown, every other one into aside. False when the set has no row (or its first row no
// instrument), leaving both lists empty.
bool readB2ValueSet(const QString& empresa, const QString& cartera, TDateTime fecha, core::MemTable& shown,
                    core::MemTable& aside);

// Each row of the list, from the first, replaces the stored rows of its ticker in the set. The
// caller holds the transaction.
void writeB2ValueRows(core::Database& db, const QString& empresa, const QString& cartera, TDateTime fecha,
                      const core::MemTable& rows);
// Deletes the rows of the set entered by hand (INGRESO 'S').
void deleteEnteredB2Values(core::Database& db, const QString& empresa, const QString& cartera, TDateTime fecha);

// The ticker's issuer in the equity master, any validity; empty when the ticker is not there.
struct TickerMaster {
    bool found = false;
    QString identidad;
    QString instrumento;
};
TickerMaster tickerMaster(const QString& ticker);

}  // namespace circular1835
