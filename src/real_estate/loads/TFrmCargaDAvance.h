#pragma once
// Load of development stages of properties (YQ_SUP_BRAIZ_DAVANCE) from a separated file. The file
// names the company of each line for the property check, but every row is written under the
// session's company.

#include "reports/loads/FileLoadWindow.h"

namespace real_estate {

class TFrmCargaDAvance : public reports::FileLoadWindow {
    Q_OBJECT
  public:
    explicit TFrmCargaDAvance(QWidget* parent = nullptr);

  protected:
    QList<int> fixedWidths() const override { return {}; }
    void loadLine(const Line& line) override;
    QString errorTitle() const override {
        return QStringLiteral("Errores en Carga de Datos Circular 1835 BBRR Desarrollo Avance");
    }
    QString templateName() const override { return QStringLiteral("CargaDatosDAvance"); }
    QStringList separatedTemplate(const QString& separator) const override;
    QStringList fixedTemplate() const override { return {}; }
    bool separatedSampleEnds() const override { return true; }
    QString progressText(int number, int total) const override {
        return QStringLiteral("Regsitros Procesador: %1 de un Total de: %2").arg(number).arg(total);
    }
};

}  // namespace real_estate
