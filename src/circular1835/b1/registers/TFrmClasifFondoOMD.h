#pragma once
// "Casificacion de Fondos por OMD": the fund class of one purchase operation item at a time. An
// assignment is found among the stored ones or started for an operation item chosen from the
// company's operations; only its class can change afterwards.

#include "circular1835/b1/registers/FundClassRegister.h"
#include "circular1835/b1/registers/FundClassWindow.h"

#include "core/QtForward.h"

namespace circular1835 {

class TFrmClasifFondoOMD : public FundClassWindow {
    Q_OBJECT
  public:
    explicit TFrmClasifFondoOMD(QWidget* parent = nullptr);

    QLineEdit* Ed_Folio_Interno = nullptr;
    QPushButton* BTN_buscar_Transacciones = nullptr;
    QLineEdit* Ed_Item_Omd = nullptr;

    void BTN_BuscarClick();
    void BTN_InsertarClick();
    void BTN_buscar_TransaccionesClick();
    bool BTN_ConfirmaClick();
    void BTN_EliminarClick();

  protected:
    void showState(State state) override;
    void clearScreen() override;
    bool checks() override;

  private:
    void buildLayout();
    void showAssignment(const QString& empresa, const QString& transaccion, const QString& folio, double item,
                        const QString& claFon);
    double itemOnScreen() const;

    FundClass saving_;  // the row the checks of a save prepared
};

}  // namespace circular1835
