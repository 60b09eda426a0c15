#pragma once
// "Identificacion de Operaciones Anexo Nro. 4( Circular 1743 )": the operations file VA of
// circular 1743.

#include "circular1743/files/AnnexFileWindow.h"

class TFrmVACircular1743 : public circular1743::AnnexFileWindow {
    Q_OBJECT
  public:
    explicit TFrmVACircular1743(QWidget* parent = nullptr);
    ~TFrmVACircular1743() override;

    QPushButton* BtnGenera = nullptr;
    void BtnGeneraClick() { writeFile(); }
};

extern TFrmVACircular1743* FrmVACircular1743;
