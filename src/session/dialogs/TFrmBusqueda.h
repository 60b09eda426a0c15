#pragma once
// The search window of the look-up modules: a grid of rows, a search line that narrows the grid
// as the user types (rows holding the text in any column, case aside), and "Aceptar" (or a double
// click, or Enter) to take the current row. Each Ayuda_* routine gives its statement and caption
// and reads the chosen row back by the position of its columns.

#include <QDialog>
#include <QVariantList>
#include <optional>

#include "core/DateTime.h"
#include "core/db/Query.h"

#include "core/QtForward.h"

class TFrmBusqueda : public QDialog {
    Q_OBJECT
  public:
    explicit TFrmBusqueda(QWidget* parent = nullptr);

    QLineEdit* EdBuscar = nullptr;
    QTableView* Grid = nullptr;
    QDialogButtonBox* Botones = nullptr;

    // Columns by name; each row's values in that order. Dates come as TDateTime in a double and
    // are shown as dd/mm/yyyy when the column is listed in dateColumns.
    void setRows(const QStringList& columns, const QList<QVariantList>& rows,
                 const QStringList& dateColumns = {});
    // Makes current the first row whose first column equals the code (trimmed); false when none.
    bool locate(const QString& code);
    int visibleRowCount() const;
    QString visibleText(int row, int column) const;
    void setCurrentVisibleRow(int row);
    // The current row's values in the statement's column order; nothing without a current row.
    std::optional<QVariantList> chosenRow() const;
    // The current row's place among the rows given to setRows.
    std::optional<int> chosenIndex() const;

  private:
    QStandardItemModel* model_ = nullptr;
    QSortFilterProxyModel* filter_ = nullptr;
    QStringList columns_;
};

namespace session {

struct SearchQuery {
    QString caption;
    QString sql;
    core::Params params;
    QList<QPair<QString, TDateTime>> days;  // date parameters, bound as the database keeps days
    QStringList dateColumns;
    QString current;          // the code the caller holds: the grid starts on its row
    bool firstColumnKeyed = false;  // keep only the first row of each value of the first column
};

// Appends " AND <column> = :<param>" and its trimmed value, unless the value is blank ("any").
void andEqualsWhenGiven(QString& sql, core::Params& params, const QString& column, const QString& param,
                        const QString& value);

// The chosen row's first column (trimmed) replaces the code; false, the code untouched, when
// nothing was chosen or the column is blank.
bool takeCode(const std::optional<QVariantList>& row, QString& code);

// Runs the statement, shows the rows and returns the one the user took. Database errors are
// reported to the user and give nothing.
std::optional<QVariantList> searchRow(const SearchQuery& search);

// Shows rows the caller already holds (columns by name, values in that order) and returns the
// place of the one the user took; the grid starts on the row whose first column is current.
std::optional<int> chooseRow(const QString& caption, const QStringList& columns, const QList<QVariantList>& rows,
                             const QStringList& dateColumns = {}, const QString& current = {});

}  // namespace session
