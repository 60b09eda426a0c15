#pragma once
// "Archivo de Posicion Mensual al Cierre en Instrumentos Derivados": file B16 of circular 1835.

#include "circular1743/files/PositionFileWindow.h"

class TFrmGeneracionB16 : public circular1743::PositionFileWindow {
    Q_OBJECT
  public:
    explicit TFrmGeneracionB16(QWidget* parent = nullptr);
    ~TFrmGeneracionB16() override;
};

extern TFrmGeneracionB16* FrmGeneracionB16;
