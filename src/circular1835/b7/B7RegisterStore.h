#pragma once
// The B7 work tables that registers keep (options, type 2; forwards, type 3; futures, type 4;
// swaps, type 5; repos, type 6): their
// columns as the registers' lists hold them, and the (portfolio, date) set of the user's company
// read into a list and written back. Statements run on the program's connection and throw
// core::DbError.

#include <QString>
#include <span>

#include "session/register/RowColumns.h"
#include "session/register/StoreDeclarations.h"

namespace circular1835::b7 {

struct B7Table {
    QString table;
    QString kind;  // "Pactos", "Opciones", ...: the search caption and the delete question name it
    std::span<const session::reg::Column> columns;
    // Whether a text column is cleaned for the supervisor before it is stored.
    bool (*cleaned)(const QString& column);
};

const B7Table& reposTable();
const B7Table& forwardsTable();
const B7Table& swapsTable();
const B7Table& optionsTable();
const B7Table& futuresTable();

void defineFields(const B7Table& table, core::MemTable& list);
// Every (Cartera, Fecha_Proceso) of the table, of any company, by portfolio then date.
session::SearchQuery storedSets(const B7Table& table);
// The company's rows of the set into the list (emptied first); false when there is none.
bool readSet(const B7Table& table, const QString& empresa, const QString& cartera, TDateTime fecha,
             core::MemTable& list);
// Replaces the set's rows by the list's, under the set's key. The caller holds the transaction.
void replaceSet(core::Database& db, const B7Table& table, const QString& empresa, const QString& cartera,
                TDateTime fecha, const core::MemTable& list);
void deleteSet(core::Database& db, const B7Table& table, const QString& empresa, const QString& cartera,
               TDateTime fecha);
// The repos' TSA mark and valuation method of every row of the list, each row found by its company,
// portfolio, transaction, folio and item at the date given.
void updateRepoMarks(core::Database& db, TDateTime fecha, const core::MemTable& list);

}  // namespace circular1835::b7
