#pragma once
// The frame of the B5 registers: a (portfolio, date) set of one work table shown in the grid, its
// header opened only by "Insertar" or chosen by the search, rows added, changed and deleted from
// the grid's menu through the register's entry dialog, the set deleted whole from "Eliminar".

#include "circular1835/b2/registers/WorkTableSetWindow.h"

namespace circular1835::b5 {

struct B5Table;
class B5EntryDialog;

class B5SetWindow : public WorkTableSetWindow {
    Q_OBJECT
  public:
    QPushButton* BTN_Insertar = nullptr;
    QPushButton* BTN_Eliminar = nullptr;
    QAction* Insertar1 = nullptr;
    QAction* Eliminar1 = nullptr;
    QAction* otalRegistros1 = nullptr;  // "Total Registros"

    void BTN_InsertarClick();
    void BTN_EliminarClick();
    void Insertar1Click();
    void Eliminar1Click();
    void otalRegistros1Click();

  protected:
    // The list has the table's fields. A row is changed only when it holds changeGuard, deleted only
    // when it holds deleteGuard.
    B5SetWindow(const char* objectName, const QString& caption, const QString& listName, const B5Table& table,
                QString changeGuard, QString deleteGuard, QWidget* parent);
    // Builds the window; ownButtons follow "Insertar" and "Eliminar".
    void buildB5Layout(const QList<QPushButton*>& ownButtons = {});
    // The identity credentials the entry dialog's checks read, once the portfolio list opened.
    void loadIdentityCache();

    // The dialog for a new row (row -1) or the list's row; true when the row was written.
    virtual bool enterRow(int row) = 0;
    // The set's codes of the field, which a new row may not repeat.
    QStringList codesOf(const QString& field) const;
    // The dialog, its lists open, on a new row (row -1) or showing the list's row; true on OK.
    bool runEntryDialog(B5EntryDialog& dialog, int row);
    // The row the dialog's values go to: a new one appended (row -1) or the list's row in edit.
    void editRow(int row);

    session::SearchQuery sets() const override;
    bool readSet(const QString& empresa, const QString& cartera, TDateTime fecha) override;
    void writeSet(core::Database& db, const QString& empresa, const QString& cartera,
                  TDateTime fecha) override;
    bool changeRow(int row) override;
    void setEditing(bool editing) override;

  private:
    const B5Table& table_;
    QString changeGuard_;
    QString deleteGuard_;
};

}  // namespace circular1835::b5
