#pragma once
// "Casificacion de Fondos por OMD": the fund class of one purchase operation item at a time. An
// assignment is found among the stored ones or started for an operation item chosen from the
// company's operations; only its class can change afterwards.

#include <QWidget>

#include "circular1835/b1/registers/FundClassRegister.h"
#include "core/db/MemTable.h"
#include "session/register/RecordEditor.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace circular1835 {

class TFrmClasifFondoOMD : public QWidget {
    Q_OBJECT
  public:
    using State = session::reg::RecordEditor::State;

    explicit TFrmClasifFondoOMD(QWidget* parent = nullptr);

    QLineEdit* Ed_Folio_Interno = nullptr;
    QPushButton* BTN_buscar_Transacciones = nullptr;
    QLineEdit* Ed_Item_Omd = nullptr;
    QComboBox* Combo_ClaFon = nullptr;
    QPushButton* BTN_Buscar = nullptr;
    QPushButton* BTN_Insertar = nullptr;
    QPushButton* BTN_Eliminar = nullptr;
    QPushButton* BTN_Modificar = nullptr;
    QPushButton* BTN_Confirma = nullptr;
    QPushButton* BTN_Cancela = nullptr;
    QPushButton* BTN_Salir = nullptr;

    core::MemTable T_ClaFon;        // the assignment on screen
    core::MemTable T_Busca_ClaFon;  // the find list

    State state() const { return editor_.state(); }

    void BTN_BuscarClick();
    void BTN_InsertarClick();
    void BTN_buscar_TransaccionesClick();
    void BTN_ModificarClick();
    bool BTN_ConfirmaClick();
    void BTN_EliminarClick();
    void BTN_CancelaClick();

  private:
    void buildLayout();
    void showState(State state);
    void clearScreen();
    void showAssignment(const QString& empresa, const QString& transaccion, const QString& folio, double item,
                        const QString& claFon);
    double itemOnScreen() const;

    session::reg::RecordEditor editor_;
    FundClass saving_;  // the row the checks of a save prepared
};

}  // namespace circular1835
