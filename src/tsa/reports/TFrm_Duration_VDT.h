#pragma once
// "Duration para VTD": the duration list of the twelve months' purchases, exported to a workbook.

#include <QWidget>
#include <memory>

#include "core/db/MemTable.h"
#include "tsa/process/PortfolioDateFields.h"

#include "core/QtForward.h"

namespace tsa {

class TFrm_Duration_VDT : public QWidget {
    Q_OBJECT
  public:
    explicit TFrm_Duration_VDT(QWidget* parent = nullptr);
    ~TFrm_Duration_VDT() override;

    QComboBox* Combo_Cartera = nullptr;
    QCheckBox* CheckBoxConsolida = nullptr;
    QLineEdit* Fecha_Proceso = nullptr;
    QPushButton* BTN_Impresion = nullptr;  // "&Informe"
    QPushButton* btnCC = nullptr;
    QProgressBar* ProgressBar1 = nullptr;

    core::MemTable Tbl_VDT;

    // Builds the list and exports it; false when a check stopped it or the database failed.
    bool BTN_ImpresionClick();

  private:
    std::unique_ptr<PortfolioDateFields> campos_;
};

}  // namespace tsa
