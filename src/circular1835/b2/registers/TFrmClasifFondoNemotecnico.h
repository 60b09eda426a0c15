#pragma once
// "Casificacion de Fondos por Nemotecnico": the fund class of an equity ticker at a process date,
// one row at a time. A row is found among every company's stored ones or started for a date and a
// ticker; only its class can change afterwards, and it is always saved under the user's company.

#include <QWidget>

#include "circular1835/b2/registers/TickerFundClass.h"
#include "core/db/MemTable.h"
#include "session/register/RecordEditor.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace circular1835 {

class TFrmClasifFondoNemotecnico : public QWidget {
    Q_OBJECT
  public:
    using State = session::reg::RecordEditor::State;

    explicit TFrmClasifFondoNemotecnico(QWidget* parent = nullptr);

    QLineEdit* Fecha_Proceso = nullptr;
    QPushButton* BTN_Buscar = nullptr;
    QComboBox* Ed_Nemotecnico = nullptr;
    QComboBox* Combo_ClaFon = nullptr;
    QPushButton* BTN_Insertar = nullptr;
    QPushButton* BTN_Eliminar = nullptr;
    QPushButton* BTN_Modificar = nullptr;
    QPushButton* BTN_Confirma = nullptr;
    QPushButton* BTN_Cancela = nullptr;
    QPushButton* BTN_Salir = nullptr;

    core::MemTable T_ClaFon;        // the row on screen
    core::MemTable T_Busca_ClaFon;  // the search list

    State state() const { return editor_.state(); }

    void BTN_BuscarClick();
    void BTN_InsertarClick();
    void BTN_ModificarClick();
    bool BTN_ConfirmaClick();
    bool BTN_EliminarClick();
    void BTN_CancelaClick();

  private:
    void buildLayout();
    void showState(State state);
    void clearScreen();
    void showRow(const TickerFundClass& row);

    session::reg::RecordEditor editor_;
    TickerFundClass saving_;  // the row the checks of a save prepared
};

}  // namespace circular1835
