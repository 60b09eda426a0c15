#pragma once
// "Casificacion de Fondos por Nemotecnico": the fund class of an equity ticker at a process date,
// one row at a time. A row is found among every company's stored ones or started for a date and a
// ticker; only its class can change afterwards, and it is always saved under the user's company.

#include "circular1835/b1/registers/FundClassWindow.h"
#include "circular1835/b2/registers/TickerFundClass.h"

#include "core/QtForward.h"

namespace circular1835 {

class TFrmClasifFondoNemotecnico : public FundClassWindow {
    Q_OBJECT
  public:
    explicit TFrmClasifFondoNemotecnico(QWidget* parent = nullptr);

    QLineEdit* Fecha_Proceso = nullptr;
    QComboBox* Ed_Nemotecnico = nullptr;

    void BTN_BuscarClick();
    void BTN_InsertarClick();
    bool BTN_ConfirmaClick();
    bool BTN_EliminarClick();

  protected:
    void showState(State state) override;
    void clearScreen() override;
    bool checks() override;

  private:
    void buildLayout();
    void showRow(const TickerFundClass& row);

    TickerFundClass saving_;  // the row the checks of a save prepared
};

}  // namespace circular1835
