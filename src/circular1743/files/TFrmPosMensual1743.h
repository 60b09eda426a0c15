#pragma once
// "Archivo de Posicion Mensual al Cierre en Instrumentos Derivados": the monthly derivative position
// file DP of circular 1743.

#include "circular1743/files/PositionFileWindow.h"

class TFrmPosMensual1743 : public circular1743::PositionFileWindow {
    Q_OBJECT
  public:
    explicit TFrmPosMensual1743(QWidget* parent = nullptr);
    ~TFrmPosMensual1743() override;
};

extern TFrmPosMensual1743* FrmPosMensual1743;
