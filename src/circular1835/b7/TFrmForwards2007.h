#pragma once
// "Mantención de Forwards Archivo B7 (1835)": the forward contracts file B7 reports for a
// (portfolio, date) set. A new row's fund texts come from the portfolio's classification; a
// portfolio without one takes no row by hand.

#include "circular1835/b7/DerivativeSetWindow.h"

namespace circular1835::b7 {

class TFrmForwards2007 : public DerivativeSetWindow {
    Q_OBJECT
  public:
    explicit TFrmForwards2007(QWidget* parent = nullptr);

    core::MemTable& T_TmpDatosB7_3;

  protected:
    std::unique_ptr<DerivativeEntryDialog> makeDialog() override;
    bool fundTexts(FundTexts& texts) override;
    bool rekeysChangedRows() const override { return true; }
    std::unique_ptr<QDialog> makeLoad(TDateTime closingDate) override;
    QString loadTitle() const override { return QStringLiteral(" Mantencion de Forwards"); }
};

}  // namespace circular1835::b7
