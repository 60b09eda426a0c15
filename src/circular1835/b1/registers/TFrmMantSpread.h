#pragma once
// "Mantenedor de Spread": the spread of one purchase operation item at a time. A spread is found
// among the stored ones (every company's) or started for an operation item typed or chosen among
// the company's purchases; only its value can change afterwards. Spreads also come in bulk from a
// separated file ("Carga Spread").

#include <QWidget>

#include "circular1835/b1/registers/SpreadRegister.h"
#include "core/db/MemTable.h"
#include "session/register/RecordEditor.h"

#include "core/QtForward.h"

namespace circular1835 {

class TFrmMantSpread : public QWidget {
    Q_OBJECT
  public:
    using State = session::reg::RecordEditor::State;

    explicit TFrmMantSpread(QWidget* parent = nullptr);

    QLineEdit* Ed_Folio_Interno = nullptr;
    QPushButton* BTN_buscar_Transacciones = nullptr;
    QPushButton* BTN_Buscar = nullptr;
    QLineEdit* Ed_Item_Omd = nullptr;
    QLineEdit* Ed_Spread = nullptr;
    QComboBox* edInstrumento = nullptr;
    QPushButton* Btn_Carga = nullptr;
    QPushButton* BtnTXT = nullptr;
    QPushButton* BTN_Modificar = nullptr;
    QPushButton* BTN_Insertar = nullptr;
    QPushButton* BTN_Eliminar = nullptr;
    QPushButton* BTN_Confirma = nullptr;
    QPushButton* BTN_Cancela = nullptr;
    QPushButton* BTN_Salir = nullptr;

    core::MemTable T_Spread;  // the spread on screen

    State state() const { return editor_.state(); }

    void BTN_BuscarClick();
    void BTN_InsertarClick();
    void BTN_buscar_TransaccionesClick();
    void BTN_ModificarClick();
    bool BTN_ConfirmaClick();
    void BTN_EliminarClick();
    void BTN_CancelaClick();
    void Btn_CargaClick();
    void BtnTXTClick();

  private:
    void buildLayout();
    void showState(State state);
    void clearScreen();
    void clearInstrument();
    void showSpread(const QString& empresa, const QString& transaccion, const QString& folio, double item,
                    double spread);
    double itemOnScreen() const;
    double spreadOnScreen() const;

    session::reg::RecordEditor editor_;
    Spread saving_;  // the row the checks of a save prepared
};

}  // namespace circular1835
