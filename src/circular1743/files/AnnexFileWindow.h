#pragma once
// The window of an annex file of circular 1743 written by one button (files PI and VA): the
// generator frame's portfolio, date and folder, the button that writes the file, its error list.

#include <functional>

#include "generator/GeneratorWindow.h"
#include "generator/GeneratorWriteStep.h"

namespace circular1743 {

using AnnexWrite = std::function<generator::WriteOutcome(
    const generator::Inputs&, generator::ErrorList&, core::Ui&, core::Progress&)>;

struct AnnexButton {
    const char* name;
    QString caption;
    QString hint;
    QString archivo;  // names the file in the progress windows
};

class AnnexFileWindow : public generator::GeneratorWindow {
    Q_OBJECT
  public:
    QPushButton* BtnErrores = nullptr;
    QPushButton* BTN_Salir = nullptr;

  protected:
    AnnexFileWindow(const generator::WindowFile& window, const AnnexButton& button,
                    AnnexWrite write, QWidget* parent);
    QPushButton* writeButton() const { return writeButton_; }
    void writeFile();

  private:
    QPushButton* writeButton_ = nullptr;
    QString archivo_;
    AnnexWrite write_;
};

}  // namespace circular1743
