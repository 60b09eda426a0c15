#pragma once
// "Mantención de Futuros Archivo B7 (1835)": the futures contracts file B7 reports for a
// (portfolio, date) set, kept only by hand.

#include "circular1835/b7/DerivativeSetWindow.h"

namespace circular1835::b7 {

class TFrmFuturos2007 : public DerivativeSetWindow {
    Q_OBJECT
  public:
    explicit TFrmFuturos2007(QWidget* parent = nullptr);

    core::MemTable& T_TmpDatosB7_4;

  protected:
    std::unique_ptr<DerivativeEntryDialog> makeDialog() override;
    bool rekeysChangedRows() const override { return true; }
};

}  // namespace circular1835::b7
