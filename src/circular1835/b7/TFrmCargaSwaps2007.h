#pragma once
// "Carga de Swaps 2007": the swaps register's rows loaded from a delimited file made from the
// window's template. The load first clears the user's company's rows at the register's closing
// date (every portfolio); each line is then inserted under its own process date.

#include "reports/loads/DelimitedLoadWindow.h"

namespace circular1835::b7 {

class TFrmCargaSwaps2007 : public reports::DelimitedLoadWindow {
    Q_OBJECT
  public:
    TFrmCargaSwaps2007(TDateTime closingDate, QWidget* parent = nullptr);

  protected:
    QString templateName() const override { return QStringLiteral("CargaDatosB7_5SWAP"); }
};

}  // namespace circular1835::b7
