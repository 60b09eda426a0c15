#pragma once
// "Mantención de Swaps Archivo B7 (1835)": the swap contracts file B7 reports for a (portfolio,
// date) set, their fund texts from the portfolio's classification.

#include "circular1835/b7/DerivativeSetWindow.h"

namespace circular1835::b7 {

class TFrmSwaps2007 : public DerivativeSetWindow {
    Q_OBJECT
  public:
    explicit TFrmSwaps2007(QWidget* parent = nullptr);

    core::MemTable& T_TmpDatosB7_5;

  protected:
    std::unique_ptr<DerivativeEntryDialog> makeDialog() override;
    bool rekeysChangedRows() const override { return false; }
    std::unique_ptr<QDialog> makeLoad(TDateTime closingDate) override;
    QString loadTitle() const override { return QStringLiteral(" Mantencion de Swaps"); }
    void writeSet(core::Database& db, const QString& empresa, const QString& cartera,
                  TDateTime fecha) override;
};

}  // namespace circular1835::b7
