#pragma once
// "Informe Limites": the global distribution of investments at a closing date. "&Resumen" places
// the company's holdings by the chosen classification and strategy, in the presentation currency,
// through the optional portfolio, instrument and issuer filters, and writes the distribution page;
// "&Detalle" exports the rows of that run with the codes of the limits of the chosen process.

#include <QWidget>
#include <functional>

#include "core/DateTime.h"
#include "limits/report/GlobalDistribution.h"

#include "core/QtForward.h"

class TFrminformeLimites : public QWidget {
    Q_OBJECT
  public:
    explicit TFrminformeLimites(QWidget* parent = nullptr);
    ~TFrminformeLimites() override;

    QLineEdit* Ed_Fecha = nullptr;
    QComboBox* edCod_Clasif = nullptr;
    QComboBox* edMoneda = nullptr;
    QComboBox* Ed_Proceso = nullptr;
    QGroupBox* Group_Resultados = nullptr;
    QRadioButton* rbMillones = nullptr;
    QRadioButton* rbMiles = nullptr;
    QRadioButton* rbNormal = nullptr;
    QCheckBox* Chk_Instrumentos = nullptr;
    QCheckBox* Chk_Carteras = nullptr;
    QCheckBox* Chk_Emisores = nullptr;
    QPushButton* BTN_Impresion = nullptr;
    QPushButton* BTN_Detalle = nullptr;
    QPushButton* btnCC = nullptr;

    TDateTime dFecha_Cierre = 0;  // closing date of the last run
    QString sCodigo_Objeto;       // classification of the last run

    // "&Resumen": the run's outcome (Refused when an input or the exchange rate stopped it).
    limits::RunOutcome BTN_ImpresionClick();
    // "&Detalle": the rows of the last run that ended well.
    void BTN_DetalleClick();

  private:
    void FormCreate();
    limits::report::DistributionInput inputs() const;
    // The filter box stays ticked only when the run has a choice stored for it.
    void chooseFilter(QCheckBox* box, const std::function<void()>& choose, const std::function<bool()>& chosen);

    limits::report::GlobalDistribution run_;
    TDateTime fechaDetalle_ = 0;  // closing date of the run "&Detalle" exports
};
