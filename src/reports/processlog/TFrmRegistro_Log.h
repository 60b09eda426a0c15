#pragma once
// The process log's form: created at start-up and never shown. The log's statements are prepared
// by the Registro_Log routines on the program's connection at each call; the form is kept so
// that the program's set of windows is what its administrators know.

#include <QWidget>

class TFrmRegistro_Log : public QWidget {
    Q_OBJECT
  public:
    explicit TFrmRegistro_Log(QWidget* parent = nullptr);
};

TFrmRegistro_Log& FrmRegistro_Log();
