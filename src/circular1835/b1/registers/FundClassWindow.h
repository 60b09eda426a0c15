#pragma once
// The frame of the fund class registers (by purchase operation item, by ticker): the class box, the
// search and record buttons, the row on screen and the search list, and the edit cycle over the
// register's table. A register adds its key fields, its checks and its store.

#include <QWidget>
#include <functional>

#include "core/db/MemTable.h"
#include "session/register/RecordEditor.h"

#include "core/QtForward.h"

namespace circular1835 {

struct RecordHints;

class FundClassWindow : public QWidget {
    Q_OBJECT
  public:
    using State = session::reg::RecordEditor::State;

    QComboBox* Combo_ClaFon = nullptr;
    QPushButton* BTN_Buscar = nullptr;
    QPushButton* BTN_Insertar = nullptr;
    QPushButton* BTN_Eliminar = nullptr;
    QPushButton* BTN_Modificar = nullptr;
    QPushButton* BTN_Confirma = nullptr;
    QPushButton* BTN_Cancela = nullptr;
    QPushButton* BTN_Salir = nullptr;

    core::MemTable T_ClaFon;        // the row on screen
    core::MemTable T_Busca_ClaFon;  // the search list

    State state() const { return editor_.state(); }

    void BTN_ModificarClick();
    void BTN_CancelaClick();

  protected:
    // table: the register's table, whose owner a save checks first.
    FundClassWindow(const QString& objectName, const QString& caption, const QString& table, QWidget* parent);

    // The record buttons made and kept as the members; their bar.
    QHBoxLayout* takeRecordButtons(const RecordHints& hints);

    // The search list filled anew: for each of 'count' found rows, one numbered from 1 in "Registro"
    // whose other fields 'fill' sets, given the row's place.
    void fillSearchList(qsizetype count, const std::function<void(qsizetype)>& fill);

    virtual void showState(State state) = 0;
    virtual void clearScreen() = 0;
    // The save's checks; they prepare the row to store.
    virtual bool checks() = 0;

    session::reg::RecordEditor editor_;
};

}  // namespace circular1835
