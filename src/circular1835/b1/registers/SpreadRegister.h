#pragma once
// Spreads of operation items (YQ_SUP_1658_SPREAD): at most one row per (company, transaction,
// folio, item). The maintainer writes one spread at a time under its operation's transaction; the
// load writes the records of a separated file under the holding's transaction too, found by folio
// and item, and under "C" when there is none. Statements run on the program's connection and throw
// core::DbError.

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace core {
class Database;
}

namespace circular1835 {

struct Spread {
    QString empresa;
    QString transaccion;
    QString folio;
    double item = 0;
    double spread = 0;
};

// Every company's spreads, by folio and item.
QList<Spread> allSpreads();

// The key's row deleted, then the row inserted: the caller runs both inside one transaction, so
// that a failed insert leaves the stored spread in place.
void deleteSpread(core::Database& db, const Spread& key);
void insertSpread(core::Database& db, const Spread& row);

// ---- The load file ----

// A record of the load file checked against the user's company: the row to write (transaction
// "C", the folio in its number form), or the step that refused it and why.
struct SpreadRecord {
    std::optional<Spread> row;
    int step = 0;
    QString message;
};
// Numbers are read with the regional decimal separator.
SpreadRecord checkSpreadRecord(const QString& line, const QString& empresaUsuario);

// One line of the load file (numbered from 1): an accepted record replaces its holding's row,
// found by folio and item (the caller runs the delete and the insert in one transaction); a
// refused one writes nothing and gives its error ("Error <step> al procesar registro Nº <n> : <message>").
QString loadSpreadLine(core::Database& db, int number, const QString& line, const QString& empresaUsuario);

// ---- The template ----

// Its three lines for the separator given (the last two end with a blank, as the users' sheets do).
QStringList spreadTemplateLines(const QString& separator);
// Writes the template into the temporary folder after asking to replace an existing one, opens it
// with the desktop and says so. False when it was not written.
bool writeSpreadTemplate(const QString& caption);

}  // namespace circular1835
