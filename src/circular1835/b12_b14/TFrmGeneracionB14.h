#pragma once
// "Generación Archivo B14 (1835)": the generator frame's inputs and the buttons of file B14's read
// step, its file, its error list, its separated-text copy and its values maintainer.

#include "circular1835/b12_b14/FileStepsWindow.h"

class TFrmGeneracionB14 : public circular1835::FileStepsWindow {
    Q_OBJECT
  public:
    explicit TFrmGeneracionB14(QWidget* parent = nullptr);
};
