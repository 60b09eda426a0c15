#pragma once
// "Carga de Archivo B2": rows of the B2 work table loaded from a ";"-separated file, each line
// replacing the stored row of its portfolio, date, instrument and ticker for the user's company.
// The file carries the supervisor's codes itself; refused lines are listed by line and field.

#include "reports/loads/FileLoadWindow.h"

namespace circular1835 {

class TFrmCargaValores_B2 : public reports::FileLoadWindow {
    Q_OBJECT
  public:
    explicit TFrmCargaValores_B2(QWidget* parent = nullptr);

  protected:
    void loadLine(const Line& line) override;
    QList<int> fixedWidths() const override { return {}; }
    QStringList fixedTemplate() const override { return {}; }
    QString templateName() const override { return QStringLiteral("Valores Archivo B2"); }
    QStringList separatedTemplate(const QString& separator) const override;
    // The load splits at ";" whatever the settings say.
    QChar fileSeparator() const override { return QLatin1Char(';'); }
};

}  // namespace circular1835
