#pragma once
// Load of the monthly rent billing, collection and delinquency of leased units
// (YQ_SUP_BRAIZ_ARRIENDO) from a separated file. The file names ROLs of the session's company only;
// the portfolio of the property check is the one shown in the register.

#include "reports/loads/FileLoadWindow.h"

namespace real_estate {

class TFrmCargaRecaudacionArriendo : public reports::FileLoadWindow {
    Q_OBJECT
  public:
    explicit TFrmCargaRecaudacionArriendo(QWidget* parent = nullptr);

    // The portfolio shown in the register when the load was opened.
    QString sCartera_Registro;

  protected:
    QList<int> fixedWidths() const override { return {}; }
    void beforeLines(bool separated) override;
    void loadLine(const Line& line) override;
    QString errorTitle() const override {
        return QStringLiteral("Errores en la Carga de Recaudacion de Arriendos Bien Raiz");
    }
    QString templateName() const override { return QStringLiteral("Recaudacion Arriendo BRAIZ"); }
    QStringList separatedTemplate(const QString& separator) const override;
    QStringList fixedTemplate() const override { return {}; }
    bool separatedSampleEnds() const override { return true; }
};

}  // namespace real_estate
