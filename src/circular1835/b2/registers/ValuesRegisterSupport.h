#pragma once
// What the value registers of files B2 and B3 share: the portfolio box by the user's profile, the
// (portfolio, date) sets a work table holds, the fund class of a portfolio, the supervisor's codes
// looked up at the process date and the tax ids split into digits and check digit.

#include <QString>
#include <optional>

#include "core/DateTime.h"

#include <span>

#include "core/QtForward.h"

namespace core {
class MemTable;
}

namespace session {
struct SearchQuery;
}

namespace circular1835 {

// "Combo_Cartera": upper case, at most 10 characters, its list showing code and description; a code
// the list lacks is refused ("¡Código Cartera Incorrecto!", "Carteras") and the box cleared.
QComboBox* portfolioBox(QWidget* parent);
// Lists the portfolios of the user's profile; the profile's messages leave it empty. A database
// error is shown.
void fillPortfolios(QComboBox* box);

// A column of a register's grid: the list's field, its title ("\n" breaks it) and, for figures, the
// decimals shown.
struct GridColumn {
    const char* field;
    const char* title;
    int decimals = -1;
};
// The grid shows the list's fields in the columns' order under their titles, the others hidden; read
// only, whole rows selected.
void arrangeGrid(QTableView* grid, const core::MemTable& list, std::span<const GridColumn> columns);
// The grid "wwDBGrid1" of a register over its list, its entries in a right-click menu.
QTableView* valuesGrid(QWidget* parent, const core::MemTable& list, std::span<const GridColumn> columns);
// Reads the list again into the grid (rows added or removed show).
void refreshGrid(QTableView* grid);
// The list's row under the grid's cursor; -1 without one.
int gridRow(const QTableView* grid, const core::MemTable& list);

// The texts of the list's row being edited cut to their fields' widths, as the work table keeps them.
void fitTextsToWidths(core::MemTable& list);

// A button of a register's bar, named for the tests and the rights, never the dialog's default.
QPushButton* registerButton(QWidget* parent, const char* objectName, const QString& caption, const QString& hint = {});
// An entry of the grid's right-click menu.
QAction* gridPopup(QTableView* grid, const char* objectName, const QString& caption);

// Every distinct (Cartera, Fecha_Proceso) of the work table, of any company; ordered by date first
// when byDate, else by portfolio first.
session::SearchQuery workTableSets(const QString& table, const QString& caption, bool byDate);

// A portfolio's node in the fund classification 'CLAFON-132', else in 'GRUPO'.
struct PortfolioFundClass {
    enum class Found { None, Clafon, Grupo } found = Found::None;
    QString nodo;         // the node's description
    QString descripcion;  // the portfolio's
    QString tipoCartera;
};
PortfolioFundClass portfolioFundClass(const QString& empresa, const QString& cartera);

// The supervisor's code of a system code valid at the date (process 'SVS-1835'); empty when none.
QString svsEquivalence(const QString& objeto, const QString& codigo, TDateTime fecha);
// "DCV" for the DCV itself; else the custodian's 'CUSTODIA' equivalence, "EXT" when it has none.
QString custodyCode(const QString& custodia, TDateTime fecha);
// The custody codes a file accepts.
bool acceptedCustodyCode(const QString& code);
// RAZON_SOCIAL_PAT of the identity, trimmed; empty when it has none.
QString identityName(const QString& codigo);

// A tax id written "digits-check digit": the digits as a number written with nine figures (blank
// read as 0), or without leading zeros when padded is false; the character after the hyphen.
struct SplitRut {
    QString numero;
    QString digito;
};
SplitRut splitRut(const QString& text, bool padded = true);

}  // namespace circular1835
