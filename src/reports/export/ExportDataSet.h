#pragma once
// The data sets the exports read. A query or a database table is read forward-only while the file
// is written, an in-memory table from its rows; what kind of data set the rows came from decides a
// few value rules, so each kind has its own type and the export routines are overloaded on it:
//
//     reports::ExportQuery qry = reports::OpenExportQuery("SELECT ... WHERE Cartera = :c", {{":c", c}});
//     qry.display.setLabel("Valor_Mercado", "Valor de mercado");
//     RPreview().Genera_Excel_Qry(qry, "Cartera " + c);
//
// An in-memory table is passed as core::MemTable itself, with an optional FieldDisplay.

#include <QHash>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>

#include "core/db/LocalSql.h"
#include "core/db/MemTable.h"
#include "core/db/Query.h"

namespace reports {

// What a bound grid tells an export about each field: the label its column shows (the field name
// when it has none) and whether it is shown at all. Field names match in any case.
class FieldDisplay {
  public:
    void setLabel(const QString& field, const QString& label);
    void setVisible(const QString& field, bool visible);

    QString label(const QString& field) const;  // the label, or the field name itself
    bool isVisible(const QString& field) const;

  private:
    QHash<QString, QString> labels_;
    QSet<QString> hidden_;
};

// The rows an export writes, read from the first one forward: the writers' one view of a result
// streamed from the database and of an in-memory table alike.
class ExportRows {
  public:
    virtual ~ExportRows() = default;
    virtual void first() = 0;
    virtual void next() = 0;
    virtual bool eof() const = 0;
    virtual const core::MemTable& table() const = 0;  // the fields, and the current row while !eof()
    virtual void finish() {}                          // after the last row

  private:
    bool reading_ = false;
    friend class ExportReading;
};

// One export's reading of its rows, from first() to the end: a second reading of the same rows
// while it lasts (an export started from a window event of another) is refused, where it would
// move the first one's cursor.
class ExportReading {
  public:
    explicit ExportReading(ExportRows& rows);
    ~ExportReading() { rows_.reading_ = false; }
    ExportReading(const ExportReading&) = delete;
    ExportReading& operator=(const ExportReading&) = delete;

  private:
    ExportRows& rows_;
};

// An in-memory table as export rows; it is left on its first record.
class MemTableRows : public ExportRows {
  public:
    explicit MemTableRows(core::MemTable& table) : table_(table) {}
    void first() override { table_.first(); }
    void next() override { table_.next(); }
    bool eof() const override { return table_.eof(); }
    const core::MemTable& table() const override { return table_; }
    void finish() override { table_.first(); }

  private:
    core::MemTable& table_;
};

// A result of the program's database (dmBaseDatos().Conexion_BaseDatos), read forward-only at every
// export, never held: memory does not grow with it. Field names and types are those of
// core::selectFrom. Throws core::DbError.
class ExportResult : public ExportRows {
  public:
    ExportResult() = default;  // no statement: no fields and no rows
    ExportResult(const QString& sql, const core::Params& params, const core::ColumnTypes& columnTypes);
    ~ExportResult() override;
    ExportResult(ExportResult&&) noexcept;
    ExportResult& operator=(ExportResult&&) noexcept;

    // Asked of the database (a COUNT over the statement) the first time, then kept.
    int recordCount() const;

    void first() override;
    void next() override;
    bool eof() const override;
    const core::MemTable& table() const override;

  private:
    QString sql_;
    core::Params params_;
    core::ColumnTypes columnTypes_;
    std::unique_ptr<core::SelectCursor> cursor_;  // kept between exports: the types it learnt stay
    mutable int count_ = -1;
    core::MemTable noFields_;
};

// Runs an export that reads its rows from the first, again as long as the reading learns a field's
// type late (core::ResultTypesChanged); what a cut-short run wrote is its own cleanup's to drop.
template <class Write>
void WriteWithSettledTypes(Write&& write) {
    for (;;) {
        try {
            write();
            return;
        } catch (const core::ResultTypesChanged&) {
        }
    }
}

// Lets the window events through while a long export runs, at the pace a user can follow, never per
// row.
class ExportEvents {
  public:
    ExportEvents();
    void row() {
        if ((++rows_ & kCheckEvery) == 0) {
            pass_();
        }
    }

  private:
    static constexpr unsigned kCheckEvery = 255;  // the clock is read every 256 rows
    unsigned rows_ = 0;
    std::function<bool()> pass_;
};

// A query's result and the display of its fields.
struct ExportQuery {
    ExportResult rows;
    FieldDisplay display;
};

// A database table read whole.
struct ExportTable {
    ExportResult rows;
    FieldDisplay display;
};

// A SELECT on the program's connection, run when exported; field types as core::selectFrom gives
// them (columnTypes names those it cannot tell, e.g. a date under an alias).
ExportQuery OpenExportQuery(const QString& sql, const core::Params& params = {},
                            const core::ColumnTypes& columnTypes = {});

// Every row of a table of the program's database, read when exported. Only a plain name (letters,
// digits, _ $ #, an optional owner prefix) is accepted, so it can never change the statement. Throws
// core::DbError.
ExportTable OpenExportTable(const QString& tableName);

}  // namespace reports
