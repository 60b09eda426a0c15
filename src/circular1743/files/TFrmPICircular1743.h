#pragma once
// "Posición Inicial Anexo Nro. 3( Circular 1743 )": the initial position file PI of circular 1743.

#include "circular1743/files/AnnexFileWindow.h"

class TFrmPICircular1743 : public circular1743::AnnexFileWindow {
    Q_OBJECT
  public:
    explicit TFrmPICircular1743(QWidget* parent = nullptr);
    ~TFrmPICircular1743() override;

    QPushButton* BtnLectura = nullptr;
    void BtnLecturaClick() { writeFile(); }
};

extern TFrmPICircular1743* FrmPICircular1743;
