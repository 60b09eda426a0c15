#pragma once
// What the loans' reports by portfolio share: the portfolio list of the user's consolidation pairs
// with its "Consolida" box, the process date, "Imprime" and the checks of both inputs.

#include <QWidget>

#include "core/DateTime.h"

#include "core/QtForward.h"

namespace mortgage_loans {

class PortfolioDateWindow : public QWidget {
    Q_OBJECT
  public:
    QComboBox* Combo_Cartera = nullptr;
    QCheckBox* CheckBoxConsolida = nullptr;
    QLineEdit* Fecha_Proceso = nullptr;
    QPushButton* BtnGenera = nullptr;

    // "Imprime".
    virtual void print() = 0;

  protected:
    PortfolioDateWindow(const QString& caption, const QString& objectName, QWidget* parent);
    // The date when both inputs are given and valid; false after telling the user which is not.
    bool readInputs(TDateTime& fecha);
    bool consolida() const;
    QString cartera() const;
};

}  // namespace mortgage_loans
