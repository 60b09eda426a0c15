#pragma once
// "Carga Catalogo": loads the supervisor's series catalogue from a text file and shows the errors
// of the last load.

#include <QWidget>

#include "generator/RunErrorList.h"
#include "session/register/LoadRun.h"

#include "core/QtForward.h"

namespace cnsf {

class TFrmCarga_Catalogo : public QWidget {
    Q_OBJECT
  public:
    explicit TFrmCarga_Catalogo(QWidget* parent = nullptr);

    QLineEdit* FilenameEdit = nullptr;
    QPushButton* BTN_Archivo = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BTN_Error = nullptr;
    QPushButton* BTN_Salir = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QLabel* StatusBar1 = nullptr;

    generator::RunErrorList T_Errores;

    session::reg::LoadOutcome BitBtn1Click();
    void BTN_ErrorClick();

  private:
    bool stop_ = false;
};

}  // namespace cnsf
