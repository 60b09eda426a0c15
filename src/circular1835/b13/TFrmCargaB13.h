#pragma once
// "Carga Valores B13": the B13 work rows of the user's company and one closing date replaced from
// a separated file, one row a line. The date's rows go first, whatever produced them; a line is
// checked in order (the first failure refuses it) and one that repeats a roll and commune of the
// date is refused. The deletion and the rows are one transaction, and a file with no row to store
// deletes nothing.

#include "core/DateTime.h"
#include "reports/loads/FileLoadWindow.h"

namespace circular1835 {

class TFrmCargaB13 : public reports::FileLoadWindow {
    Q_OBJECT
  public:
    TFrmCargaB13(TDateTime fecha, QWidget* parent = nullptr);

    TDateTime dFECHA = core::kNullDate;

  protected:
    void beforeLines(bool separated) override;
    void loadLine(const Line& line) override;
    QString errorTitle() const override { return QStringLiteral("Errores en la carga de datos B13"); }
    QString templateName() const override { return QStringLiteral("CargaDatosB13"); }
    QStringList separatedTemplate(const QString& separator) const override;
    QList<int> fixedWidths() const override { return {}; }
    QStringList fixedTemplate() const override { return {}; }
};

}  // namespace circular1835
