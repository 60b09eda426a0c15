#pragma once
// Load of the mortgage loans' general data, one appraisal and the notary from one ";"-separated
// file (one loan per line, transaction "C" of the user's company), in either write mode, with the
// ticker's debtor-type and credit-type classifications when the process parameters ask for them.

#include "mortgage_loans/LoanStore.h"
#include "mortgage_loans/loads/LoanLoadWindow.h"

namespace mortgage_loans {

class TFrmCargaTasacionMH : public LoanLoadWindow {
    Q_OBJECT
  public:
    explicit TFrmCargaTasacionMH(QWidget* parent = nullptr);

  protected:
    bool acceptsFile(const QString& fileName) override;
    void beforeLines(bool separated) override;
    void loadLine(const Line& line) override;
    QString templateName() const override { return QStringLiteral("Datos Grls., Tasaciones y Adicionales MH"); }
    QStringList separatedTemplate(const QString& separator) const override;
    bool separatedSampleEnds() const override { return true; }

  private:
    ClassificationSwitches switches_;
};

}  // namespace mortgage_loans
