#pragma once
// Load of the monthly rent billing, collection and delinquency of leased units
// (YQ_SUP_BRAIZ_ARRIENDO) from a separated file. The file names ROLs of the session's company only;
// the portfolio of the property check is the one shown in the register.

#include "real_estate/loads/RegisterCsvLoadWindow.h"

namespace real_estate {

class TFrmCargaRecaudacionArriendo : public RegisterCsvLoadWindow {
    Q_OBJECT
  public:
    explicit TFrmCargaRecaudacionArriendo(QWidget* parent = nullptr);

  protected:
    void loadLine(const Line& line) override;
    QString errorTitle() const override {
        return QStringLiteral("Errores en la Carga de Recaudacion de Arriendos Bien Raiz");
    }
    QString templateName() const override { return QStringLiteral("Recaudacion Arriendo BRAIZ"); }
    QStringList separatedTemplate(const QString& separator) const override;
};

}  // namespace real_estate
