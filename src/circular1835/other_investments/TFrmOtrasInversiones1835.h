#pragma once
// "Mantención Otras Inversiones (1835)": the other investments of the user's company, each a head
// (portfolio, code, kind, currency, order item, custodian) with its values per process date kept
// in a list until the investment is saved, head and every date at once.

#include <QWidget>

#include "circular1835/WidgetForwards.h"
#include "circular1835/other_investments/OtherInvestmentStore.h"
#include "core/db/MemTable.h"
#include "session/register/RecordEditor.h"

namespace circular1835::other_investments {

class TFrmOtrasInversiones1835 : public QWidget {
    Q_OBJECT
  public:
    explicit TFrmOtrasInversiones1835(QWidget* parent = nullptr);

    QComboBox* Combo_Cartera = nullptr;
    QLineEdit* EdCodigoInversion = nullptr;
    QPushButton* BuscaProhibicionOmd = nullptr;
    QComboBox* Combo_TipoInversion = nullptr;
    QComboBox* edUnidad_Monetaria = nullptr;
    QLineEdit* EdItemOrden = nullptr;
    QComboBox* EdCustodia = nullptr;
    QTableView* wwDBGrid1 = nullptr;
    QAction* Inserta1 = nullptr;
    QAction* Modifica1 = nullptr;
    QAction* Elimina1 = nullptr;
    QPushButton* BTN_Insertar = nullptr;
    QPushButton* BTN_Modificar = nullptr;
    QPushButton* BTN_Confirmar = nullptr;
    QPushButton* BTN_Cancelar = nullptr;
    QPushButton* BTN_Eliminar = nullptr;
    QPushButton* BTN_Cargar = nullptr;
    QPushButton* BTN_Salir = nullptr;

    // The investment's values per date while it is edited.
    core::MemTable TblOtrasInversiones1835;
    session::reg::RecordEditor editor;

    void BTN_InsertarClick();
    void BTN_ModificarClick();
    bool BTN_ConfirmarClick();
    void BTN_CancelarClick();
    bool BTN_EliminarClick();
    void BTN_CargarClick();
    void BuscaProhibicionOmdClick();
    void Combo_TipoInversionExit();
    void Inserta1Click();
    void Modifica1Click();
    void Elimina1Click();

  private:
    InvestmentKey keyOnScreen() const;
    void showState(session::reg::RecordEditor::State state);
    void clearScreen();
    bool valida_Datos();
    // The detail dialog over the list's current row (a new one appended when 'nuevo'); false when
    // cancelled or the custody refused.
    bool editDetail(bool nuevo);

    reports::MemTableModel* model_ = nullptr;
};

}  // namespace circular1835::other_investments
