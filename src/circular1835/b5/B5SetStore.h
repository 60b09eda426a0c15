#pragma once
// The work tables of the B5 registers, each written once as data (its columns, the fields the grid
// shows but never stores, the texts written as typed), and what the registers do with them: the
// (portfolio, date) sets offered to the search, a set of the user's company read into the
// register's list, and the set written back whole with its texts cleaned for the supervisor.
// Statements run on the program's connection and throw core::DbError.

#include <QString>
#include <span>

#include "circular1835/b2/registers/ValuesRegisterSupport.h"
#include "circular1835/b2/registers/WorkTableSetStore.h"
#include "core/DateTime.h"

namespace circular1835::b5 {

struct B5Table {
    StoredFields stored;
    std::span<const GridColumn> grid;
    // The texts written as the list holds them; the others are cleaned and cut to their widths.
    bool (*keptAsTyped)(const QString& field) = nullptr;
    // Fields the grid shows and the table has no column for.
    std::span<const session::reg::Column> shownOnly = {};
    // What a table writes otherwise for a row, after its columns are bound.
    void (*bindMore)(core::Query& insert, const core::MemTable& list, int row, const QString& empresa,
                     const QString& cartera) = nullptr;
};

// Record type 2: foreign fixed and variable income (YQ_SUP_1835_B5_2).
extern const B5Table kFixedVariableTable;
// Record type 3: foreign shares and fund units (YQ_SUP_1835_B5_3).
extern const B5Table kSharesTable;
// Record type 5: foreign subsidiaries (YQ_SUP_1835_B5_5), kept by their register only.
extern const B5Table kSubsidiariesTable;

void defineB5Fields(const B5Table& table, core::MemTable& list);
// Every (portfolio, date) of the table, of any company, by portfolio then date.
session::SearchQuery b5Sets(const B5Table& table);
// Every row of the company's set, whatever its origin, into the list (emptied first); false when
// there is none.
bool readB5Set(const B5Table& table, const QString& empresa, const QString& cartera, TDateTime fecha,
               core::MemTable& list);
void deleteB5Set(const B5Table& table, core::Database& db, const QString& empresa, const QString& cartera,
                 TDateTime fecha);
// Replaces the set's rows, of either origin, by the list's, each keeping its origin mark. The
// caller holds the transaction.
void replaceB5Set(const B5Table& table, core::Database& db, const QString& empresa, const QString& cartera,
                  TDateTime fecha, const core::MemTable& list);

// The fund texts a row of the portfolio carries: a fund of class 'CLAFON-132' by its description,
// a sub-portfolio of a 'GRUPO' by its name, "NO APLICA" for what does not apply, both empty for a
// portfolio of neither class.
struct FundTexts {
    QString descripcionFondo;
    QString nombreCartera;
};
FundTexts fundTexts(const PortfolioFundClass& fondo);

}  // namespace circular1835::b5
