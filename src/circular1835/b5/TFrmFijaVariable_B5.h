#pragma once
// "Mantención de Instrumentos de Deuda Fija y Variable Extranjeros Archivo B5 (1835)": the rows of
// record type 2 of file B5 of one (portfolio, date) set, added, changed and deleted through the
// entry dialog and written back whole on "Grabar Datos". A row that went through the dialog is
// marked INGRESO 'S', which the read step leaves alone.

#include "circular1835/b5/B5SetWindow.h"

namespace circular1835::b5 {

class TFrmIngFijaVariable_B5;

class TFrmFijaVariable_B5 : public B5SetWindow {
    Q_OBJECT
  public:
    explicit TFrmFijaVariable_B5(QWidget* parent = nullptr);

    core::MemTable& T_TmpDatosB5_2;

  protected:
    bool enterRow(int row) override;

  private:
    void applyDialog(const TFrmIngFijaVariable_B5& dialog, int row);
};

}  // namespace circular1835::b5
