#pragma once
// "Carga Valores desde Archivo": provision (impairment) values of holdings loaded from a separated
// file into YQ_RES_PROV_IMPAIRMENT, each line replacing the value of its holding, date and process
// code; refused lines are listed with their line and column.

#include "reports/loads/FileLoadWindow.h"

namespace circular1835 {

class TFrmCargaValoresProvision_B1 : public reports::FileLoadWindow {
    Q_OBJECT
  public:
    explicit TFrmCargaValoresProvision_B1(QWidget* parent = nullptr);

  protected:
    void loadLine(const Line& line) override;
    QList<int> fixedWidths() const override { return {}; }
    QStringList fixedTemplate() const override { return {}; }
    // The template is written by the provision register.
    QString templateName() const override { return QString(); }
    QStringList separatedTemplate(const QString&) const override { return {}; }
};

}  // namespace circular1835
