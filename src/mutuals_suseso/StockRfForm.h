#pragma once
// The fixed-income stock windows of SUSESO and SVCI: the frame with the custody group, whose run
// is the stock run of its kind.

#include "mutuals_suseso/CustodyLookups.h"
#include "mutuals_suseso/MutualForm.h"
#include "mutuals_suseso/StockRfRun.h"

namespace mutuals_suseso {

class StockRfForm : public MutualForm {
    Q_OBJECT
  public:
    StockRfForm(StockRfKind kind, const MutualFormValues& values, const QString& custodyCaption,
                QWidget* parent = nullptr);

    CustodyLookups custodia;

  protected:
    bool runProcess() override;
    // The stock run the process button starts.
    virtual StockRfOutcome runStock(const StockRfInputs& in, core::Progress& progress);
    QList<QWidget*> inputs() const override;

  private:
    StockRfKind kind_;
};

// The stock forms' values of the frame: they share their process codes and error report.
MutualFormValues stockRfFormValues(const QString& objectName, const QString& caption);

}  // namespace mutuals_suseso
