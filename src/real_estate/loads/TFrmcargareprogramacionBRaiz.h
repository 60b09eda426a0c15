#pragma once
// Load of rent reprogrammings (YQ_SUP_BRAIZ_REPROGRAMACION) from a separated file. The file names
// ROLs of the session's company only; the portfolio of the property check is the one shown in the
// register.

#include "reports/loads/FileLoadWindow.h"

namespace real_estate {

class TFrmcargareprogramacionBRaiz : public reports::FileLoadWindow {
    Q_OBJECT
  public:
    explicit TFrmcargareprogramacionBRaiz(QWidget* parent = nullptr);

    // The portfolio shown in the register when the load was opened.
    QString sCartera_Registro;

  protected:
    QList<int> fixedWidths() const override { return {}; }
    void beforeLines(bool separated) override;
    void loadLine(const Line& line) override;
    QString errorTitle() const override { return QStringLiteral("Errores en Carga de Reprogramacion Bien Raiz"); }
    QString templateName() const override { return QStringLiteral("Reprogramacion BRAIZ"); }
    QStringList separatedTemplate(const QString& separator) const override;
    QStringList fixedTemplate() const override { return {}; }
    bool separatedSampleEnds() const override { return true; }
};

}  // namespace real_estate
