#pragma once
// The maintainer of a file's work rows for the user's company and one closing date (files B12 to
// B14): the date picked in the search or typed, its rows shown read only, rows added or changed one
// at a time through the entry dialog, saved by the file's rule in one transaction, the date's rows
// deleted, exported to Excel, and the file's load opened for the date.

#include <QStringList>
#include <functional>
#include <vector>

#include "circular1835/b12_b14/WorkRowEntry.h"
#include "circular1835/b2/registers/WorkTableSetWindow.h"
#include "session/dialogs/ModalDialog.h"
#include "session/register/RowColumns.h"

namespace circular1835 {

class WorkRowsWindow : public WorkTableSetWindow {
    Q_OBJECT
  public:
    QPushButton* BTN_Insertar = nullptr;
    QPushButton* BTN_Eliminar = nullptr;
    QPushButton* BTN_Excel1 = nullptr;
    QPushButton* Btn_Carga = nullptr;  // "Carga Automatica"
    QAction* Eliminar1 = nullptr;
    QAction* TotalRegistros = nullptr;

    void BTN_InsertarClick();
    void BTN_EliminarClick();
    void BTN_Excel1Click();
    void Btn_CargaClick();
    void TotalRegistrosClick();
    virtual void Eliminar1Click();

    core::MemTable& rows() { return lista_; }

    // What a file's maintainer gives the frame.
    struct Form {
        const char* objectName;
        QString caption;
        QString listName;
        const core::WorkTable* table;
        QString orderBy;                   // of the date's rows
        std::span<const GridColumn> grid;  // empty: every column under its name
        QStringList entryColumns;          // the boxes of the entry dialog
        std::span<const EntryLookup> lookups;
        QStringList keyColumns;  // not changed on an edit
        QString entryCaption;
        QString refusalTitle;  // of the look-ups' refusals and of the count
        QString searchCaption;
        QString deleteTitle;
        QString deleteQuestion;   // the date follows it
        QString loadTitle;        // of the refusal of a load without a date
        QString excelTitle;       // the date follows it
        const char* totalAction;  // the count's entry in the grid's menu
        void (*openLoad)(TDateTime fecha, QWidget* parent) = nullptr;  // the file's load window
    };

    // A file's load window opened modally for the date (Form::openLoad).
    template <class Load>
    static void openLoadWindow(TDateTime fecha, QWidget* parent) {
        Load carga(fecha, parent);
        session::execModal(carga);
    }

  protected:
    WorkRowsWindow(const Form& form, QWidget* parent);

    session::SearchQuery sets() const override;
    bool readSet(const QString& empresa, const QString& cartera, TDateTime fecha) override;
    bool changeRow(int row) override;
    // The stored rows BTN_Eliminar deletes, by the grid's row: the company's rows of the row's date,
    // unless a file keeps them otherwise.
    virtual void deleteRows(core::Database& db, int row);
    // The grid's row that Eliminar1 removes, once the user confirmed; -1 for none, or refused (said)
    // while a run holds the session.
    int confirmedRowToRemove();
    // The list's row inserted as the work table's row (every column; NULL stays NULL), after
    // adjust changed what the file's save sets itself.
    void insertRow(core::WorkTableWriter& writer, int row,
                   const std::function<void(core::WorkTableWriter&)>& adjust) const;
    int columnIndex(const char* name) const;

    const Form form_;

  private:
    bool enterRow(int row);
    std::vector<session::reg::Column> columns_;
    std::vector<GridColumn> grid_;
};

}  // namespace circular1835
