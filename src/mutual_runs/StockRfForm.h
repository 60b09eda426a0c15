#pragma once
// The fixed-income stock windows of SUSESO and SVCI: the frame with the custody group, whose run
// is the stock run of its kind.

#include "mutual_runs/CustodyLookups.h"
#include "mutual_runs/MutualForm.h"
#include "mutual_runs/StockRfRun.h"

namespace mutual_runs {

class StockRfForm : public MutualForm {
    Q_OBJECT
  public:
    StockRfForm(StockRfKind kind, const MutualFormValues& values, const QString& custodyCaption,
                QWidget* parent = nullptr);

    CustodyLookups custodia;

  protected:
    // The window's inputs: the portfolio, the tick, the closing date, the custody group and the
    // folder where the window has one.
    StockRfInputs stockInputs() const;
    bool runProcess() override;
    // The stock run the process button starts.
    virtual StockRfOutcome runStock(const StockRfInputs& in, core::Progress& progress);
    QList<QWidget*> inputs() const override;

  private:
    StockRfKind kind_;
};

// Focuses the control of a refused input; true when the run went through or the user stopped it
// after writing rows.
bool stockRunWentThrough(MutualForm& form, const StockRfOutcome& out);

// The stock forms' values of the frame: they share their process codes and error report.
MutualFormValues stockRfFormValues(const QString& objectName, const QString& caption);

}  // namespace mutual_runs
