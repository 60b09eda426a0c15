#pragma once
// "Carga de Forwards": the forwards register's rows of its closing date loaded from a delimited
// file made from the window's template. The load first clears the user's company's rows at that
// date (every portfolio); a line of another process date is refused.

#include "reports/loads/DelimitedLoadWindow.h"

namespace circular1835::b7 {

class TFrmCargaForwards2007 : public reports::DelimitedLoadWindow {
    Q_OBJECT
  public:
    TFrmCargaForwards2007(TDateTime closingDate, QWidget* parent = nullptr);

  protected:
    QString templateName() const override { return QStringLiteral("CargaDatosB7_3FWD"); }
    QStringList separatedTemplate(const QString& separator) const override;
};

}  // namespace circular1835::b7
