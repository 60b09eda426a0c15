#pragma once
// The window of a file written from the derivative position registers (file B16, file DP): the
// generator frame's portfolio, date and folder, the file, its error list, the separated-text copies
// of the registers and the register chosen under "Mantenedores".

#include <QList>
#include <memory>

#include "circular1743/files/PositionFileWrite.h"
#include "generator/GeneratorWindow.h"

#include "core/QtForward.h"

namespace circular1743 {

class PositionFileWindow : public generator::GeneratorWindow {
    Q_OBJECT
  public:
    QGroupBox* RG_Mant = nullptr;
    QList<QRadioButton*> RG_MantItems;  // "Opciones" ... "Pactos": the registers of types 2 to 7
    QPushButton* BtnGenera = nullptr;
    QPushButton* BtnErrores = nullptr;
    QPushButton* BtnTXT = nullptr;
    QPushButton* BTN_Datso = nullptr;
    QPushButton* BTN_Salir = nullptr;

    void BtnGeneraClick();
    void BtnTXTClick();
    void BTN_DatsoClick();

    // The register window of a record type (2 to 7).
    static std::unique_ptr<QDialog> registerWindow(int tipo, QWidget* parent);

  protected:
    PositionFileWindow(PositionFile file, const generator::WindowFile& window,
                       const QString& txtCaption, const QString& txtHint, QWidget* parent);

  private:
    PositionFile file_;
};

}  // namespace circular1743
