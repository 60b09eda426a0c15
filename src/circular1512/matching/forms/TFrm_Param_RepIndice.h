#pragma once
// "Parametros Informe": the options of the detail and non-eligible matching reports: the
// instruments and tranches chosen (stored under the run's pid) and a folio.

#include <QDialog>
#include <optional>

#include "circular1512/matching/MatchingReports.h"

#include "core/QtForward.h"

class TFrm_Param_RepIndice : public QDialog {
    Q_OBJECT
  public:
    explicit TFrm_Param_RepIndice(QWidget* parent = nullptr);

    QCheckBox* Chk_Instrumentos = nullptr;
    QCheckBox* Chk_Tramos = nullptr;
    QLineEdit* Dbe_Folio = nullptr;
    QPushButton* BitBtn2 = nullptr;  // "Informe"
    QPushButton* BitBtn1 = nullptr;  // "Cancelar"

  private:
    void eligeInstrumentos();
    void eligeTramos();
};

// The dialog shown; its options, or nothing when cancelled.
std::optional<circular1512::OpcionesInforme> Parametros_IndiceCalce();
