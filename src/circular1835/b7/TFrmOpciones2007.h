#pragma once
// "Mantención de Opciones Archivo B7 (1835)": the option contracts file B7 reports for a
// (portfolio, date) set. Nothing else writes them: they exist only because a user typed them here.

#include "circular1835/b7/DerivativeSetWindow.h"

namespace circular1835::b7 {

class TFrmOpciones2007 : public DerivativeSetWindow {
    Q_OBJECT
  public:
    explicit TFrmOpciones2007(QWidget* parent = nullptr);

    core::MemTable& T_TmpDatosB7_2;

  protected:
    std::unique_ptr<DerivativeEntryDialog> makeDialog() override;
    bool rekeysChangedRows() const override { return true; }
};

}  // namespace circular1835::b7
