#pragma once
// A version of an adequacy-test parameter matrix: the rows stored under one process or scenario
// code, a validity period and, in some tables, an instrument. The table's own columns are written
// once as data; every SQL of the maintainer windows is here, the windows only bind.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

#include "core/DateTime.h"
#include "core/db/MemTable.h"

namespace core {
class Database;
}
namespace session {
struct SearchQuery;
}

namespace tsa::params {

struct MatrixColumn {
    enum class Kind { Number, Text };
    const char* name;  // the table's column and the memory table's field
    const char* title;
    Kind kind = Kind::Number;
    int width = 10;  // characters shown; for a text, the most it takes
    int decimals = -1;
    // An upper bound: zero is left out of the insert (stored NULL) and read back as empty.
    bool optional = false;
    // A text column edited from a general code list of YQ_SYS_COD_DET ("TIPVALSUP").
    const char* codeList = nullptr;
    const char* codeTitle = nullptr;  // title of the refusal of a code not in the list
    bool stored = true;     // false: a memory field the window fills for display, never read or written
    bool hidden = false;    // kept in the memory table, not shown in the grid
    bool readOnly = false;  // shown, never edited in the grid
};

// A text column of the version's key chosen from a general code list (a rating, an operation).
struct KeyCode {
    QString objectName;  // of the window's field
    QString column;
    QString label;
    QString codeList;  // general code of YQ_SYS_COD_DET
    QString kind;      // "¡Código <kind> Incorrecto!"
    QString missing;   // refusal of a save without it
    int width = 10;
    QString refusal = {};  // a code not in the list, when the window words it otherwise than by its kind
};

struct MatrixTable {
    QString table;
    // The version is kept under a process (or scenario) code; a table without one is keyed by its
    // instrument and date alone.
    bool withProcess = true;
    bool keyedByInstrument = false;
    // The version's date; a table with one date has no end date.
    QString startColumn = QStringLiteral("FECHA_DESDE");
    bool withEnd = true;
    // The end date is part of the key (compared by the search's pick, the save and the delete).
    bool endInKey = true;
    std::vector<KeyCode> keyCodes;
    std::vector<MatrixColumn> columns;
    QString rowOrder;                                                            // "MESES_DESDE, MESES_HASTA"
    QString searchOrder = QStringLiteral("FECHA_DESDE DESC, FECHA_HASTA DESC");  // newest first
    // ANOS_EMI_DESDE/HASTA: the same on every row of a version, kept by the window's two year edits.
    bool withYears = false;
};

struct VersionKey {
    QString proceso;
    TDateTime desde = 0;
    TDateTime hasta = 0;  // 0: open-ended
    QString instrumento;
    QStringList codes;  // the table's key codes, in order
};

struct Years {
    double desde = 0;
    double hasta = 0;
};

// The memory table's fields, one per column.
void defineRows(core::MemTable& rows, const std::vector<MatrixColumn>& columns);

// The stored versions of a code for the search window: [INSTRUMENTO,] the date, [FECHA_HASTA,] the
// key codes.
session::SearchQuery versionSearch(const MatrixTable& table, const QString& proceso, const QString& caption);

// The rows of a version (its end date compared only when set) in place of the memory table's; the
// years of its first row. An optional bound stored NULL or zero is left empty.
Years readVersion(const MatrixTable& table, const VersionKey& key, core::MemTable& rows);

// Replaces what is stored under the key: the rows of the code, start (and instrument) are deleted,
// only those ending on previousHasta when it is set, then every memory row is inserted under the
// key with its end date when set. Callers run it inside one transaction.
void replaceVersion(core::Database& db, const MatrixTable& table, const VersionKey& key,
                    TDateTime previousHasta, const core::MemTable& rows, const Years& years = {});

// Deletes the rows of the key (its end date compared only when set).
void deleteVersion(core::Database& db, const MatrixTable& table, const VersionKey& key);

// A sub-matrix stored per row of a version, under its key values and the row's bounds, without an
// end date: the columns that tie it to its row and its own columns.
struct KeyValue {
    QString column;
    QVariant value;
    bool date = false;
};
using KeyValues = QList<KeyValue>;
struct DetailTable {
    QString table;
    std::vector<MatrixColumn> columns;
    QString rowOrder;
};
void readDetail(const DetailTable& detail, const KeyValues& key, core::MemTable& rows);
// Deletes the rows of key and inserts every memory row under key plus extra (values written, not
// compared). Callers run it inside one transaction.
void replaceDetail(core::Database& db, const DetailTable& detail, const KeyValues& key,
                   const KeyValues& extra, const core::MemTable& rows);
bool detailExists(const DetailTable& detail, const KeyValues& key);
// Sets columns of the rows of key (the rows tied to a version follow its new values).
void updateDetail(core::Database& db, const QString& table, const KeyValues& key, const KeyValues& set);
void deleteDetail(core::Database& db, const QString& table, const KeyValues& key);

// The key columns of the table ([INSTRUMENTO,] date, key codes, PROCESO) with the key's values,
// for a detail table stored under its version.
KeyValues versionKeyValues(const MatrixTable& table, const VersionKey& key);

// The instruments stored under the code and start date, whatever their end dates.
QStringList storedInstruments(const MatrixTable& table, const QString& proceso, TDateTime desde);

// The codes of a general code list, ordered.
QStringList generalCodes(const QString& codGeneral);
// The instrument codes of YQ_FIN_INSTRUM, ordered.
QStringList instrumentCodes();

}  // namespace tsa::params
