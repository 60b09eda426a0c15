#pragma once
// "Mantención de Acciones Extranjeras Archivo B5 (1835)": the rows of record type 3 of file B5
// (foreign shares and fund units) of one (portfolio, date) set, added, changed and deleted through
// the entry dialog and written back whole on "Grabar Datos". A row added here is marked INGRESO
// 'S', which the read step leaves alone; a changed row keeps its mark.

#include "circular1835/b5/B5SetWindow.h"

namespace circular1835::b5 {

class TFrmIngValores_B5;

class TFrmValores_B5 : public B5SetWindow {
    Q_OBJECT
  public:
    explicit TFrmValores_B5(QWidget* parent = nullptr);

    QPushButton* Btn_Carga = nullptr;  // "Carga Masiva"
    core::MemTable& T_TmpDatosB5_3;

  protected:
    bool enterRow(int row) override;

  private:
    void applyDialog(const TFrmIngValores_B5& dialog, int row);
};

}  // namespace circular1835::b5
