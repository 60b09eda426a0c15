#pragma once
// "Carga Valores B12": the B12 work rows of the user's company and one closing date loaded from a
// separated file, one loan a line, as rows of origin "CARGA". A load replaces the rows of the
// previous one; a line is checked field by field (the first error refuses it, a value too long for
// its field is cut after a warning) and a loan code already stored for the date is refused. The
// whole load is one transaction: an abort, a database error or a file with no loan to store leaves
// the previous load in place.

#include <memory>

#include "core/DateTime.h"
#include "reports/loads/FileLoadWindow.h"

namespace core {
class WorkTableWriter;
}

namespace circular1835 {

class TFrmCargaB12 : public reports::FileLoadWindow {
    Q_OBJECT
  public:
    TFrmCargaB12(TDateTime fecha, QWidget* parent = nullptr);
    ~TFrmCargaB12() override;

    TDateTime dFecha_edit = core::kNullDate;

  protected:
    void beforeLines(bool separated) override;
    void afterLines(bool separated) override;
    void loadLine(const Line& line) override;
    QString errorTitle() const override {
        return QStringLiteral("Errores en carga de Datos Circular 1835 B12");
    }
    QString templateName() const override { return QStringLiteral("CargaDatosB12"); }
    QStringList separatedTemplate(const QString& separator) const override;
    bool separatedSampleEnds() const override { return true; }
    QList<int> fixedWidths() const override { return {}; }
    QStringList fixedTemplate() const override { return {}; }

  private:
    std::unique_ptr<core::WorkTableWriter> insert_;
};

}  // namespace circular1835
