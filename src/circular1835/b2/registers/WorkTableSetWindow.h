#pragma once
// The frame of the registers that correct a work table between a file's read and write steps: a
// (portfolio, date) set of the user's company is picked in the search window and shown read only;
// the edit button opens its rows to the entry dialog; "Grabar Datos" writes the set back in one
// transaction; "Cancelar Datos" starts again. A window gives its list, its grid, how the set is read
// and written and how one row is changed. A set may be the company's rows of a date alone: the
// portfolio box is then hidden and the search offers dates.

#include <QDialog>
#include <QString>
#include <functional>
#include <span>

#include "circular1835/WidgetForwards.h"
#include "circular1835/b2/registers/ValuesRegisterSupport.h"
#include "core/DateTime.h"
#include "core/db/MemTable.h"

namespace core {
class Database;
}

namespace session {
struct SearchQuery;
}

namespace circular1835 {

class WorkTableSetWindow : public QDialog {
    Q_OBJECT
  public:
    QComboBox* Combo_Cartera = nullptr;
    QLineEdit* EdFecha = nullptr;
    QPushButton* BTN_Buscar = nullptr;
    QPushButton* EditarCia = nullptr;
    QPushButton* SpeedButton1 = nullptr;  // "Grabar Datos"
    QPushButton* BTN_Cancela = nullptr;
    QPushButton* BTN_Salir = nullptr;
    QTableView* wwDBGrid1 = nullptr;
    QAction* Modificar1 = nullptr;

    void BTN_BuscarClick();
    void EditarCiaClick();
    void Modificar1Click();
    // False when nothing was written (not in edit, or a database error).
    bool SpeedButton1Click();
    void BTN_CancelaClick();

    TDateTime fechaProceso() const;
    QString cartera() const;

    // A list changed and not written is not dropped without asking.
    void done(int result) override;

  protected:
    WorkTableSetWindow(const char* objectName, const QString& caption, const QString& listName, QWidget* parent);
    ~WorkTableSetWindow() override;
    // Builds the window once the list has its fields; the bar's own buttons come first. The window
    // opens wide enough for the grid's columns, within the free area of its screen.
    void buildLayout(std::span<const GridColumn> grid, const QList<QPushButton*>& ownButtons);

    virtual session::SearchQuery sets() const = 0;
    // The set into the lists (emptied first); false when the company has no row in it.
    virtual bool readSet(const QString& empresa, const QString& cartera, TDateTime fecha) = 0;
    virtual void writeSet(core::Database& db, const QString& empresa, const QString& cartera, TDateTime fecha) = 0;
    // The entry dialog on the list's row; true when the row was changed.
    virtual bool changeRow(int row) = 0;
    // Whether rows may be changed; a window with more entries enables them too.
    virtual void setEditing(bool editing);
    virtual void emptyLists();
    void lockInputs(bool locked);
    // After the list changed: the grid read again, the row current, the change counted unsaved.
    void showChanged(int row);
    // A new set on the bar's "Insertar": a set read and shown is dropped only after asking.
    void startNewSet();
    // A new row of the set through the entry dialog ('enter' is true when it added one): only with a
    // portfolio and a date, at which the dialog looks its values up.
    void insertThroughDialog(const std::function<bool()>& enter);
    // The grid's current row, when its guard field holds a value, from the list only after asking:
    // the table changes at the next save.
    void deleteGridRow(const QString& guardField);
    // The set's rows of the table, after the question naming the file ("B2") and then the date
    // (after 'joiner'), in one transaction; the screen then starts again. False when nothing was
    // deleted.
    using SetWrite = std::function<void(core::Database&, const QString&, const QString&, TDateTime)>;
    bool deleteShownSet(const QString& archivo, const SetWrite& remove,
                        const QString& joiner = QStringLiteral("  con Fecha "));
    // The same with the question's whole text (the date follows it) and title; done tells the user
    // the rows were deleted.
    bool deleteShownSet(const QString& title, const QString& question, const SetWrite& remove, bool done);
    // Whether a set is chosen: a portfolio, when sets are by portfolio.
    bool hasSet() const;

    // Set before buildLayout: sets are by date alone.
    bool byDate_ = false;

    core::MemTable lista_;
    bool editing_ = false;
    bool unsaved_ = false;

  private:
    void fitToGrid();
};

}  // namespace circular1835
