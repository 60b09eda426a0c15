#pragma once
// "Informe Cálculo Valor Contable Bienes Raices": the book-value results of a process date,
// detailed per identifier in a printed report or added up per ROL in a spreadsheet export.

#include <QWidget>

#include "reports/preview/Report.h"

#include "core/QtForward.h"

namespace real_estate {

class TFrm_InformeCalculoBRaiz : public QWidget {
    Q_OBJECT
  public:
    explicit TFrm_InformeCalculoBRaiz(QWidget* parent = nullptr);

    QLineEdit* Fecha_Proceso = nullptr;
    QPushButton* Btn_Detallado = nullptr;
    QPushButton* Btn_Agrupado = nullptr;
    QPushButton* f = nullptr;

    // The detailed report of the date typed; false when the date cannot be read (the user was told).
    bool prepareDetail(reports::Report& report);
    void showDetail();
    void exportGrouped();
};

}  // namespace real_estate
