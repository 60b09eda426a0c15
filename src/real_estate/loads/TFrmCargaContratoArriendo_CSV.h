#pragma once
// Load of the lease contracts of properties (YQ_SUP_BRAIZ_CONTRATO) from a separated or fixed-width
// file. Besides the property, each line's currency, contract type, activity and relation codes are
// checked against their lists, and in the separated form the lessee's RUT.

#include "reports/loads/FileLoadWindow.h"

namespace real_estate {

class TFrmCargaContratoArriendo_CSV : public reports::FileLoadWindow {
    Q_OBJECT
  public:
    explicit TFrmCargaContratoArriendo_CSV(QWidget* parent = nullptr);

    // The property start shown by the page; the separated load replaces it by each line's.
    TDateTime dFecha_Desde_Master = core::kNullDate;

  protected:
    QList<int> fixedWidths() const override;
    void loadLine(const Line& line) override;
    QString errorTitle() const override { return QStringLiteral("Errores en Carga de Contrato Arriendo Bien Raiz"); }
    QString templateName() const override { return QStringLiteral("BBRR Contratos"); }
    QString separatedTemplateName() const override { return QStringLiteral("BBRR Contratos BRAIZ"); }
    QStringList separatedTemplate(const QString& separator) const override;
    QStringList fixedTemplate() const override;
    bool separatedSampleEnds() const override { return true; }
};

}  // namespace real_estate
