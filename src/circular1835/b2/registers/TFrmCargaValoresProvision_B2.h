#pragma once
// "Carga Valores desde Archivo": provision and impairment values of equity holdings for file B2
// loaded from a separated file into YQ_RES_PROV_IMPAIRMENT_B2, each line replacing the value of its
// company, date, portfolio, ticker and currency; refused lines are listed with their line and column.

#include "reports/loads/FileLoadWindow.h"

namespace circular1835 {

class TFrmCargaValoresProvision_B2 : public reports::FileLoadWindow {
    Q_OBJECT
  public:
    explicit TFrmCargaValoresProvision_B2(QWidget* parent = nullptr);

  protected:
    void loadLine(const Line& line) override;
    QList<int> fixedWidths() const override { return {}; }
    QStringList fixedTemplate() const override { return {}; }
    // The template is written by the provision register.
    QString templateName() const override { return QString(); }
    QStringList separatedTemplate(const QString&) const override { return {}; }
};

}  // namespace circular1835
