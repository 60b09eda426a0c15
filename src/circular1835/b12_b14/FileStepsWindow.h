#pragma once
// The generator window of a file whose steps are its read step ("&Proceso"), its file
// ("&Generación"), its error list, its separated-text copy and its values maintainer ("&Mantención
// Valores"): the frame's inputs and those buttons, each running the file's step.

#include <functional>

#include "circular1835/StepsWindow.h"

namespace circular1835 {

struct FileSteps {
    QString archivo;  // "B12": the progress windows' captions
    generator::WindowFile window;
    std::function<generator::ReadOutcome(const generator::Inputs&, generator::ErrorList&,
                                         const generator::ReadOptions&)>
        lectura;
    std::function<generator::WriteOutcome(const generator::Inputs&, bool, core::Ui&, core::Progress&)>
        escritura;
    std::function<bool(TDateTime, core::Ui&)> csv;
    std::function<void(QWidget* parent)> mantencion;  // opens the maintainer modally
};

class FileStepsWindow : public StepsWindow {
    Q_OBJECT
  public:
    QPushButton* BtnProceso = nullptr;
    QPushButton* BtnGenera = nullptr;
    QPushButton* BtnErrores = nullptr;
    QPushButton* BtnTXT = nullptr;
    QPushButton* Btn_Datos = nullptr;  // "&Mantención Valores"
    QPushButton* TransparentButton1 = nullptr;

    void BtnProcesoClick();
    void BtnGeneraClick();
    void BtnTXTClick();
    void Btn_DatosClick();

  protected:
    FileStepsWindow(FileSteps steps, QWidget* parent);

  private:
    FileSteps steps_;
};

}  // namespace circular1835
