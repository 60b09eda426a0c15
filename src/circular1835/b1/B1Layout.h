#pragma once
// File B1 of circular 1835: its three record layouts and the values of a detail record, derived
// from a row of the B1 selection (the work table YQ_SUP_1835_B1 and the columns the selection joins
// to it).

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>

#include "circular1835/b1/B1WorkRow.h"
#include "generator/GeneratorFile.h"
#include "core/DateTime.h"
#include "core/RecordLayout.h"
#include "core/db/Query.h"

namespace core {
class WorkTableReader;
}

namespace circular1835 {

constexpr int kB1RecordLength = 970;

const core::RecordLayout& b1HeaderLayout();
const core::RecordLayout& b1DetailLayout();
const core::RecordLayout& b1TrailerLayout();

// The reporting company of the header, which an internal "CLEAS" row also carries as its RUT.
using B1Company = generator::FileCompany;

// Header values: the company and the period of the process date.
core::RecordValues b1HeaderValues(const B1Company& company, TDateTime fechaProceso);
// Trailer values: the selected rows plus header and trailer.
core::RecordValues b1TrailerValues(int selectedRows);

// The current row of a selection over the work table, keyed by its column names, dates as TDateTime.
core::RecordValues b1RowValues(const core::Query& row);
// The same from a work row the work-table reader handed back.
core::RecordValues b1RowValues(const B1WorkRow& row);

// What the detail records of one file ask alike, answered once for the file: whether a transaction
// is a repo. Whoever writes the file holds one for its run, over which the implications stay put.
class B1DetailMemo {
  public:
    bool isRepo(const QString& transaccion);

  private:
    QHash<QString, bool> repo_;
    QString last_;  // the transaction asked last, and its answer: the rows of a folio follow each other
    bool lastRepo_ = false;
    bool asked_ = false;
};

// The detail record's values, keyed by the file's column names, from an internal row of the
// selection keyed by its column names (dates as TDateTime). A column the row lacks carries its
// field's empty form.
core::RecordValues b1DetailValues(const core::RecordValues& row, const B1Company& company, TDateTime fechaProceso);
core::RecordValues b1DetailValues(const core::RecordValues& row, const B1Company& company,
                                  TDateTime fechaProceso, B1DetailMemo& memo);

// The same values by field position of the detail layout, from a work row as the work-table reader
// hands it back: what b1DetailValues(b1RowValues(row), ...) gives, with no key looked up per row. Its
// texts view the row's and the company's: render before either changes.
void b1DetailFieldValues(const B1WorkRow& row, const B1Company& company, TDateTime fechaProceso,
                         core::FieldValues& out);
// The same from the current row of a work-table reader over a selection b1DetailSelectColumns
// lists, each column read only when the values ask for it: a holding reads none of the columns only
// other kinds of holding carry. Its texts view buffers kept for the thread: render before the next.
void b1DetailFieldValues(const core::WorkTableReader& reader, const B1Company& company,
                         TDateTime fechaProceso, B1DetailMemo& memo, core::FieldValues& out);
// The work row's columns the detail values may read, a mark by position.
const std::vector<char>& b1DetailColumns();
// The work table's select list for detail records: the columns b1DetailColumns marks, NULL in
// place of the others, so that the database decodes none of them. 'prefix' as for
// core::selectColumns.
QString b1DetailSelectColumns(const QString& prefix = {});
void b1DetailFieldValues(const B1WorkRow& row, const B1Company& company, TDateTime fechaProceso,
                         B1DetailMemo& memo, core::FieldValues& out);

// The columns of a selection over the work table that a row by name reads as dates.
const QSet<QString>& b1SelectionDateColumns();
// The columns the detail values read that only the write step's selection joins to the work row
// (the operation item's and the operation's), by their names in the selection.
const QStringList& b1DetailJoinedColumns();
// The same values from an internal row of that selection by position: the work row's columns in its
// table's order, then b1DetailJoinedColumns(); a NULL is missing (a date's is null), as a row by
// name lacks it, and a value is as the database holds it (a number stored as text is a text). Its
// texts view the row's: render before they change.
void b1SelectionFieldValues(const std::vector<core::FieldValue>& columns, const B1Company& company,
                            TDateTime fechaProceso, B1DetailMemo& memo, core::FieldValues& out);

}  // namespace circular1835
