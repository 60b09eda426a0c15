#pragma once
// Load of the five general-data columns the supervisor's files need (debtor type, purpose, deed
// date, annual serial, credit type) into loans that already have their general data, from a
// ";"-separated file; a loan without general data is left as it is.

#include "mortgage_loans/loads/LoanLoadWindow.h"

namespace mortgage_loans {

class TFrmCargaCamposAdicionales : public LoanLoadWindow {
    Q_OBJECT
  public:
    explicit TFrmCargaCamposAdicionales(QWidget* parent = nullptr);

  protected:
    void loadLine(const Line& line) override;
    QString templateName() const override { return QString(); }
    QStringList separatedTemplate(const QString&) const override { return {}; }
};

}  // namespace mortgage_loans
