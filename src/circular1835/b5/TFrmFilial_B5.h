#pragma once
// "Mantención de Filiales Extranjeras Archivo B5 (1835)": the foreign subsidiaries (record type 5
// of file B5) of one (portfolio, date) set, added, changed and deleted through the entry dialog
// and written back whole on "Grabar Datos". The file takes its subsidiaries from here only.

#include "circular1835/b5/B5SetWindow.h"

namespace circular1835::b5 {

class TFrmIngFilial_B5;

class TFrmFilial_B5 : public B5SetWindow {
    Q_OBJECT
  public:
    explicit TFrmFilial_B5(QWidget* parent = nullptr);

    core::MemTable& T_TmpDatosB5_5;

  protected:
    bool enterRow(int row) override;

  private:
    void applyDialog(const TFrmIngFilial_B5& dialog, int row);
};

}  // namespace circular1835::b5
