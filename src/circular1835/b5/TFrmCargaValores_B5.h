#pragma once
// "Carga de Acciones Extranjeras": rows of the foreign shares and funds register loaded from a
// delimited file made from the window's template, each line replacing the stored row of its
// portfolio, date, instrument type and ticker. A line takes its own date; the register's date plays
// no part.

#include "reports/loads/DelimitedLoadWindow.h"

namespace circular1835::b5 {

class TFrmCargaValores_B5 : public reports::DelimitedLoadWindow {
    Q_OBJECT
  public:
    explicit TFrmCargaValores_B5(QWidget* parent = nullptr);

  protected:
    QString templateName() const override { return QStringLiteral("CargaDatosB5_3"); }
};

}  // namespace circular1835::b5
