#pragma once
// "Clasificacion de Riesgo por Instrumento": the holdings of a portfolio (or of the run's
// consolidated portfolios) at a closing date spread over their ratings, one line per instrument,
// and one line per holding in "Detalle"; "Imprimir" prints the active tab. Not a note form.

#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

#include "core/db/MemTable.h"
#include "ifrs_notes/RiskClassification.h"
#include "reports/preview/Report.h"

#include "core/QtForward.h"
class TfrmDatosAdicionalesClasif;

namespace reports {
class MemTableModel;
}

class TfrmInforme_Clasificacion_de_Riesgo_por_Instrumento : public QWidget {
    Q_OBJECT
  public:
    explicit TfrmInforme_Clasificacion_de_Riesgo_por_Instrumento(QWidget* parent = nullptr);
    ~TfrmInforme_Clasificacion_de_Riesgo_por_Instrumento() override;

    QComboBox* Combo_Cartera = nullptr;
    QCheckBox* CheckBoxConsolida = nullptr;
    QLineEdit* edFecha_Cierre = nullptr;
    QLineEdit* edEmisor = nullptr;
    QComboBox* edInstrumento = nullptr;
    QLineEdit* edNemotecnico = nullptr;
    QComboBox* edMoneda = nullptr;
    QCheckBox* edEmisorCHK = nullptr;
    QCheckBox* edInstrumentoCHK = nullptr;
    QCheckBox* edNemotecnicoCHK = nullptr;
    QCheckBox* edMonedaChk = nullptr;
    QCheckBox* CheckBoxDatosAdicionales = nullptr;
    QGroupBox* Group_Resultados = nullptr;
    QList<QRadioButton*> unitButtons;
    QPushButton* SpeedButton1 = nullptr;
    QPushButton* BTN_Imprimir = nullptr;
    QPushButton* BTN_Salir = nullptr;
    QTabWidget* TabSheet = nullptr;
    QTableView* DBGridInstrumentos = nullptr;
    QTableView* DBGridDetalle = nullptr;

    core::MemTable TableTmp;
    core::MemTable QRY_Instrumentos;
    core::MemTable QRY_Detalle;

    // The flows by bracket of the portfolio and date on the window, with their entry dialog.
    TfrmDatosAdicionalesClasif* frmDatosAdicionalesClasif = nullptr;

    bool valida_parametros();
    bool llenar_titulos_Grilla();
    void SpeedButton1Click();
    void BTN_ImprimirClick();
    void CheckBoxConsolidaClick();
    void CheckBoxDatosAdicionalesClick();

    // The reports "Imprimir" previews for the active tab, prepared by the preview; none when there
    // is nothing to print (the message said).
    std::vector<reports::Report> printedReports();

  private:
    std::pair<QToolButton*, QToolButton*> buildFilters(QVBoxLayout* layout);
    void buildButtons(QVBoxLayout* layout);
    void buildGrids(QVBoxLayout* layout);
    void connectFilters(QToolButton* searchEmisor, QToolButton* searchNemo);
    void fillLookups();
    ifrs_notes::RiskInputs inputs() const;
    ifrs_notes::AmountUnit unit() const;
    QString labelFechas() const;
    QString labelCartera(const QString& cartera) const;
    reports::Report instrumentReport(int part);
    reports::Report detailReport();
    void showGrids();

    reports::MemTableModel* instrumentModel_ = nullptr;
    reports::MemTableModel* detailModel_ = nullptr;
};
