#pragma once
// The SUSESO stock windows: "Stock RF( Valorización Cartera )" and "Stock RV( Valorización
// Cartera )", the stock of a closing date, its text file and its Excel copy.

#include "mutual_runs/StockRfForm.h"
#include "mutuals_suseso/SusesoFileButtons.h"

namespace mutuals_suseso {

class SusesoStockForm : public mutual_runs::StockRfForm, public SusesoFileButtons {
    Q_OBJECT
  protected:
    SusesoStockForm(SusesoStock stock, const mutual_runs::MutualFormValues& values, QWidget* parent);
};

class TFrmSusesoStockRf : public SusesoStockForm {
    Q_OBJECT
  public:
    explicit TFrmSusesoStockRf(QWidget* parent = nullptr);
};

class TFrmSusesoStockRV : public SusesoStockForm {
    Q_OBJECT
  public:
    explicit TFrmSusesoStockRV(QWidget* parent = nullptr);

  protected:
    mutual_runs::StockRfOutcome runStock(const mutual_runs::StockRfInputs& in,
                                         core::Progress& progress) override;
};

}  // namespace mutuals_suseso
