#pragma once
// The B7 registers of derivative contracts (options, forwards, futures, swaps): a (portfolio, date) set of
// the user's company read through the search or started anew, its rows added, changed and deleted through the
// contract's entry dialog, and the set written back whole on "Grabar Datos" or deleted as a set.

#include <memory>
#include <vector>

#include "circular1835/b2/registers/WorkTableSetWindow.h"
#include "circular1835/b7/B7RegisterStore.h"
#include "circular1835/b7/DerivativeEntryDialog.h"

namespace circular1835::b7 {

class DerivativeSetWindow : public WorkTableSetWindow {
    Q_OBJECT
  public:
    QPushButton* BTN_Insertar = nullptr;
    QPushButton* BTN_Eliminar = nullptr;
    QPushButton* BTN_Carga = nullptr;  // "Carga Automatica"
    QAction* Insertar1 = nullptr;
    QAction* Eliminar1 = nullptr;

    void BTN_InsertarClick();
    void BTN_EliminarClick();
    // "Carga Automatica": the register's load at the closing date typed, modally.
    void BTN_CargaClick();
    void Insertar1Click();
    void Eliminar1Click();

  protected:
    DerivativeSetWindow(const char* objectName, const QString& caption, const QString& listName,
                        const B7Table& table, std::span<const GridColumn> grid, QWidget* parent);

    // The dialog of a contract at the window's closing date.
    virtual std::unique_ptr<DerivativeEntryDialog> makeDialog() = 0;
    // The fund texts of a new row; false when the row cannot be entered (the window said why). By
    // default those of the portfolio's classification; without one the dialog still opens, its
    // checks then refusing the row.
    virtual bool fundTexts(FundTexts& texts);
    // What a portfolio without fund classification is told.
    static QString withoutFundClass();
    // The grid of the first 'count' columns of the table (all when -1), each titled by its name.
    static std::vector<GridColumn> namedGrid(const B7Table& table, int count = -1);
    // Whether a changed row takes the set's key from the header again.
    virtual bool rekeysChangedRows() const = 0;
    // The register's file load at the closing date (a register with one enables "Carga Automatica"),
    // and the title of the box that asks for the date first.
    virtual std::unique_ptr<QDialog> makeLoad(TDateTime closingDate) {
        Q_UNUSED(closingDate);
        return nullptr;
    }
    virtual QString loadTitle() const { return windowTitle(); }

    session::SearchQuery sets() const override;
    bool readSet(const QString& empresa, const QString& cartera, TDateTime fecha) override;
    void writeSet(core::Database& db, const QString& empresa, const QString& cartera,
                  TDateTime fecha) override;
    bool changeRow(int row) override;
    void setEditing(bool editing) override;

    const B7Table& table_;

  private:
    bool enterRow(int row);
};

}  // namespace circular1835::b7
