#pragma once
// Load of rent reprogrammings (YQ_SUP_BRAIZ_REPROGRAMACION) from a separated file. The file names
// ROLs of the session's company only; the portfolio of the property check is the one shown in the
// register.

#include "real_estate/loads/RegisterCsvLoadWindow.h"

namespace real_estate {

class TFrmcargareprogramacionBRaiz : public RegisterCsvLoadWindow {
    Q_OBJECT
  public:
    explicit TFrmcargareprogramacionBRaiz(QWidget* parent = nullptr);

  protected:
    void loadLine(const Line& line) override;
    QString errorTitle() const override { return QStringLiteral("Errores en Carga de Reprogramacion Bien Raiz"); }
    QString templateName() const override { return QStringLiteral("Reprogramacion BRAIZ"); }
    QStringList separatedTemplate(const QString& separator) const override;
};

}  // namespace real_estate
