#pragma once
// Load of the endorsement flag of mortgage loans: every loan of every company first marked endorsed
// (when the box is ticked), then the file's loans set to the flag each line gives ("N" for those
// not endorsed), all in one transaction. A blank flag or a line naming no loan is refused; the
// refused lines gather over the window's loads.

#include "reports/loads/FileLoadWindow.h"

class QCheckBox;

namespace mortgage_loans {

class TFrmCargaEndoso : public reports::FileLoadWindow {
    Q_OBJECT
  public:
    QCheckBox* Chck_Endoso = nullptr;

    explicit TFrmCargaEndoso(QWidget* parent = nullptr);

  protected:
    void beforeLines(bool separated) override;
    void loadLine(const Line& line) override;
    void controlCharacterRefused(int line, int field) override;
    // A failure after the marking would otherwise leave every loan marked endorsed.
    bool oneTransaction() const override { return true; }
    QList<int> fixedWidths() const override { return {}; }
    QStringList fixedTemplate() const override { return {}; }
    QString errorTitle() const override { return QStringLiteral("Errores en Carga de Endosos de MH"); }
    QString templateName() const override { return QStringLiteral("Datos Endoso"); }
    QStringList separatedTemplate(const QString& separator) const override;
    bool separatedSampleEnds() const override { return true; }
    QString progressText(int number, int total) const override {
        return QStringLiteral("Regsitros Procesador: %1 de un Total de: %2").arg(number).arg(total);
    }

  private:
    void addError(int line, const QString& folio, double item, const QString& error);
};

}  // namespace mortgage_loans
