#pragma once
// The register window of one type of derivative position: the rows of a (company, portfolio,
// closing date) are searched, started anew or opened for edit, their rows added, changed and
// removed in memory through the type's entry dialog, and written back as a whole in one
// transaction; the stored register is deleted the same way. A type gives its table, its row's
// fields, its grid and its entry dialog.

#include <QDialog>
#include <QString>
#include <QStringList>
#include <memory>
#include <span>
#include <vector>

#include "core/DateTime.h"
#include "core/db/MemTable.h"
#include "session/register/RecordEditor.h"
#include "session/register/RowColumns.h"

#include "core/QtForward.h"

namespace core {
class Database;
}

namespace circular1743 {

class PositionEntryDialog;

struct PositionGridColumn {
    const char* field;
    const char* title;  // "~" breaks it over two lines
};

struct PositionType {
    int number;
    const char* windowName;
    const char* caption;
    const char* table;
    const char* listName;
    std::span<const session::reg::Column> fields;  // the row's, after the three key columns
    std::span<const PositionGridColumn> grid;
    QStringList modifyNeeds;  // fields a row must hold for it to be changed
    // The code that names a row's kind: a row must hold it to be removed, and it is cleaned as it is
    // entered.
    QString code;
    QStringList uncleaned;  // texts stored as typed
};

// Where a type keeps the reserve backing and fund: before its own fields, after them, or not at all
// (a type without them has no risk classification either and names a row by its operation's kind).
enum class FundPlace { First, Last, None };

// The fields of every position type: the operation's and the counterparty's, the type's own, and
// the reserve backing and fund.
std::vector<session::reg::Column> positionFields(std::initializer_list<session::reg::Column> own,
                                                 FundPlace fund = FundPlace::First);
// The grid columns of the operation and its counterparty, then the type's own.
std::vector<PositionGridColumn> operationGrid(std::initializer_list<PositionGridColumn> own);
// The grid columns the forward and future types start with, then the type's own.
std::vector<PositionGridColumn> forwardGrid(std::initializer_list<PositionGridColumn> own);

class PositionRegisterWindow : public QDialog {
    Q_OBJECT
  public:
    QComboBox* Combo_Cartera = nullptr;
    QLineEdit* EdFecha = nullptr;
    QPushButton* BTN_Buscar = nullptr;
    QPushButton* BTN_Insertar = nullptr;
    QPushButton* EditarCia = nullptr;
    QPushButton* SpeedButton1 = nullptr;  // "Grabar Datos"
    QPushButton* BTN_Cancela = nullptr;
    QPushButton* BTN_Eliminar = nullptr;
    QPushButton* BTN_Salir = nullptr;
    QTableView* wwDBGrid1 = nullptr;
    QAction* Insertar1 = nullptr;
    QAction* Modificar1 = nullptr;
    QAction* Eliminar1 = nullptr;

    core::MemTable& rows() { return rows_; }
    TDateTime fechaProceso() const;
    QString cartera() const;

    void BTN_BuscarClick();
    void BTN_InsertarClick();
    void EditarCiaClick();
    void Insertar1Click();
    void Modificar1Click();
    void Eliminar1Click();
    // False when nothing was written.
    bool SpeedButton1Click();
    void BTN_CancelaClick();
    void BTN_EliminarClick();

    // Rows changed and not written are not dropped without asking.
    void done(int result) override;

  protected:
    PositionRegisterWindow(const PositionType& type, QWidget* parent);
    ~PositionRegisterWindow() override;
    virtual std::unique_ptr<PositionEntryDialog> entryDialog() = 0;

    // A button of the type's own after the common ones. One for a new register only is enabled by
    // starting a new register and disabled by every other action on the register, the first row
    // entered or changed by hand included.
    QPushButton* addButton(const char* name, const QString& caption, const QString& hint,
                           bool newRegisterOnly = false);
    // After count rows the type appended itself: unsaved when any, the cursor on the first row.
    void rowsAppended(int count);
    // The stored register of the portfolio and date shown deleted in its own transaction; false
    // after a database error was shown.
    bool deleteStoredRegister();
    // The key as it is stored: ":empresa" and ":cartera".
    core::Params keyParams() const;
    const PositionType& type() const { return type_; }

  private:
    void showState(session::reg::RecordEditor::State state);
    void clearKey();
    void fixKey();
    int currentRow() const;
    void refreshGrid(int current);
    // The dialog over a new row (row -1) or the row given; true when the user accepted it.
    bool enterRow(int row);
    void writeRegister(core::Database& db);
    void deleteRegister(core::Database& db);
    void newRegisterOnly(bool enabled);
    // The current row's texts cut to their widths; the row is being edited.
    void cutTexts();

    const PositionType& type_;
    core::MemTable rows_;
    session::reg::RecordEditor editor_;
    bool keyOpen_ = false;    // a new register's portfolio and date may still change
    bool searchOpen_ = true;  // a search may start from the view state
    bool unsaved_ = false;
    QHBoxLayout* bar_ = nullptr;
    QList<QPushButton*> newRegisterOnly_;
};

}  // namespace circular1743
