#pragma once
// The parameters the selection windows share: the portfolio (fixed by the calling window, or one of
// the run's consolidated portfolios, or "CONSOLIDA"), the closing date the calling window hands
// over, the five filters with their tick boxes and search buttons, and "Solo Marcados". The
// window lays out the two grids and reads the scope of its list from here.

#include <QObject>
#include <QString>

#include "tsa/selection/AssetSelection.h"

#include "core/QtForward.h"

namespace tsa {

// A selection window's widget with its object name: named(new QCheckBox(...), "CheckBox1").
template <class W>
W* named(W* w, const char* name) {
    w->setObjectName(QLatin1String(name));
    return w;
}

class SelectionParameters : public QObject {
    Q_OBJECT
  public:
    // monedaTitle: the title of the unknown-currency message ("Incluye OMD", "Excluye OMD").
    SelectionParameters(QWidget* owner, const QString& monedaTitle);

    QComboBox* Cbo_Cartera = nullptr;
    QCheckBox* CheckBoxConsolida = nullptr;
    QLineEdit* Ed_Fecha_Cierre = nullptr;
    QLineEdit* edEmisor = nullptr;
    QToolButton* edEmisorBtn = nullptr;
    QLineEdit* edInstrumento = nullptr;
    QLineEdit* edSerie = nullptr;
    QLineEdit* edNemotecnico = nullptr;
    QToolButton* edNemotecnicoBtn = nullptr;
    QLineEdit* edMoneda = nullptr;
    QCheckBox* edEmisorCHK = nullptr;
    QCheckBox* edInstrumentoCHK = nullptr;
    QCheckBox* edSerieCHK = nullptr;
    QCheckBox* edNemotecnicoCHK = nullptr;
    QCheckBox* edMonedaCHK = nullptr;
    QCheckBox* CheckBox_SoloMarcados = nullptr;
    QGridLayout* parametros = nullptr;  // portfolio, Consolida, closing date
    QGridLayout* filtros = nullptr;     // the five filters

    // The process code of the marks: the one handed over, else the test's default process.
    static QString proceso();
    // Re-applies the calling context; keepConsolida: "CONSOLIDA" stays shown as the portfolio.
    void activate(bool keepConsolida);
    void CheckBoxConsolidaClick();
    AssetSelectionScope scope() const;
    // "Debe Ingresar Cartera " / "Debe Ingresar Fecha Cierre " (in that order, or the date first),
    // with the focus on the field to fill.
    bool validate(const QString& title, bool fechaPrimero);
    // A list shown locks the parameters it was read with.
    void lock(bool shown);

  signals:
    void emisorTicked();

  private:
    QWidget* owner_;
};

}  // namespace tsa
