#pragma once
// Load of the values in force of properties (YQ_SUP_BRAIZ_DAT) from a separated or fixed-width
// file: each line's figures must add up (book value = cost - depreciation; final value = book value
// - provision + VAT credit) and its ROL must be in force; afterwards every property in force
// without values at the last line's date is listed as a warning.

#include "reports/loads/FileLoadWindow.h"

namespace real_estate {

class TFrnCargaValoresVigentes : public reports::FileLoadWindow {
    Q_OBJECT
  public:
    explicit TFrnCargaValoresVigentes(QWidget* parent = nullptr);

    TDateTime dFecha_Desde = core::kNullDate;

  protected:
    QList<int> fixedWidths() const override;
    void loadLine(const Line& line) override;
    void afterLines(bool separated) override;
    QString errorTitle() const override {
        return QStringLiteral("Errores en la Carga de Valores Vigentes de Bien Raiz");
    }
    QString templateName() const override { return QStringLiteral("BBRR Valores Vigentes"); }
    QStringList separatedTemplate(const QString& separator) const override;
    QStringList fixedTemplate() const override;

  private:
    TDateTime lastDate_ = core::kNullDate;  // of the last line whose date could be read
};

}  // namespace real_estate
