#pragma once
// What the windows of a process's dated parameter rows share: the row's key on screen (process,
// start and end dates), the buttons of its edit cycle and the cycle itself.

#include <functional>

#include "session/register/RecordEditor.h"

#include "core/QtForward.h"

namespace core {
class Query;
}

namespace tsa::params {

class ProcessVersionWindow {
  public:
    using State = session::reg::RecordEditor::State;

    QComboBox* ed_Cod_proceso = nullptr;
    QLineEdit* edFechaDesde = nullptr;
    QLineEdit* edFechaHasta = nullptr;
    QPushButton* BTN_Busca = nullptr;
    QPushButton* BTN_Insertar = nullptr;
    QPushButton* BTN_Eliminar = nullptr;
    QPushButton* BTN_Modificar = nullptr;
    QPushButton* BTN_Confirma = nullptr;
    QPushButton* BTN_Cancela = nullptr;

    State state() const { return editor_.state(); }
    void BTN_CancelaClick() { editor_.cancel(); }

  protected:
    // The row that the executed query reads (process, start and end first) shown and browsed; rest
    // shows its other columns. False when the query finds none.
    bool showVersion(core::Query& q, const std::function<void(const core::Query&)>& rest);

    session::reg::RecordEditor editor_;
};

}  // namespace tsa::params
