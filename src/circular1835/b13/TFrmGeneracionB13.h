#pragma once
// "Generacion Circular 1835 (B13)": the generator frame's inputs and the buttons of file B13's read
// step, its file, its error list, its separated-text copy and its values maintainer.

#include "circular1835/b12_b14/FileStepsWindow.h"

class TFrmGeneracionB13 : public circular1835::FileStepsWindow {
    Q_OBJECT
  public:
    explicit TFrmGeneracionB13(QWidget* parent = nullptr);

    void Busca_region_Recursivo(QString& codigo, bool& encontro);
};
