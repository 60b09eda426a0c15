#pragma once
// "Carga Valores B14": B14 work rows of the user's company and one closing date loaded from a
// separated file, one guarantee a line, as rows of origin "CARGA". A load first deletes the date's
// "CARGA" rows; a line is checked in order (the first failure refuses it) and one that repeats a
// stored guarantee of the date is refused. The deletion and the rows are one transaction, so a
// failure half way, an abort or a file with no guarantee to store keeps the earlier load.

#include "core/DateTime.h"
#include "reports/loads/FileLoadWindow.h"

namespace circular1835 {

class TFrmCargaB14 : public reports::FileLoadWindow {
    Q_OBJECT
  public:
    TFrmCargaB14(TDateTime fecha, QWidget* parent = nullptr);

    TDateTime dFECHA = core::kNullDate;

  protected:
    void beforeLines(bool separated) override;
    void loadLine(const Line& line) override;
    QString errorTitle() const override {
        return QStringLiteral("Errores en Carga de Datos Circular 1835 B14");
    }
    QString progressText(int number, int total) const override {
        return QStringLiteral("Regsitros Procesador: %1 de un Total de: %2").arg(number).arg(total);
    }
    QString templateName() const override { return QStringLiteral("CargaDatosB14"); }
    QStringList separatedTemplate(const QString& separator) const override;
    bool separatedSampleEnds() const override { return true; }
    QList<int> fixedWidths() const override { return {}; }
    QStringList fixedTemplate() const override { return {}; }
};

}  // namespace circular1835
