#pragma once
// Load of mortgage-loan appraisals alone from a ";"-separated file: one appraisal of one loan
// (transaction "C" of the user's company) per line, with up to two amounts, in either write mode.

#include "mortgage_loans/loads/LoanLoadWindow.h"

namespace mortgage_loans {

class TFrmCargaSoloTasacionMH : public LoanLoadWindow {
    Q_OBJECT
  public:
    explicit TFrmCargaSoloTasacionMH(QWidget* parent = nullptr);

  protected:
    void loadLine(const Line& line) override;
    // No template: the window has no "&Estructura".
    QString templateName() const override { return QString(); }
    QStringList separatedTemplate(const QString&) const override { return {}; }
};

}  // namespace mortgage_loans
