#pragma once
// A load opened from the property register that reads a separated file only (there is no
// fixed-width form of it): the file names ROLs of the session's company, and the property check
// takes the portfolio shown in the register.

#include "reports/loads/FileLoadWindow.h"

namespace real_estate {

class RegisterCsvLoadWindow : public reports::FileLoadWindow {
    Q_OBJECT
  public:
    // The portfolio shown in the register when the load was opened.
    QString sCartera_Registro;

  protected:
    RegisterCsvLoadWindow(const QString& title, QWidget* parent);
    QList<int> fixedWidths() const override { return {}; }
    void beforeLines(bool separated) override;
    QStringList fixedTemplate() const override { return {}; }
    bool separatedSampleEnds() const override { return true; }
};

}  // namespace real_estate
