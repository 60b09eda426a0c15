#pragma once
// The window every SSN data set shares: the portfolio (or the consolidated set), the report
// currency, the GAAP closing picked from the accounting module's closings, the valuation process,
// and the buttons that compute the data set, print its errors and write its text, Excel and JSON
// outputs. A data set's window gives its frame values and its outputs.

#include <QWidget>

#include "argentina/ssn/SsnClosingPanel.h"
#include "argentina/ssn/SsnDataSetRun.h"
#include "argentina/ssn/SsnRunKey.h"
#include "generator/RunErrorList.h"

#include "core/QtForward.h"

namespace argentina::ssn {

struct DataSetWindow {
    QString objectName;
    const DataSetMember* member = nullptr;
    bool gaapParts[5] = {true, false, false, false, false};  // the picker's flags, parts 1 to 5
    generator::ErrorListing listing = generator::ErrorListing::AsListed;
    QString erroresTitulo;
    QString erroresNombre;
};

class SsnDataSetWindow : public QWidget {
    Q_OBJECT
  public:
    SsnDataSetWindow(const DataSetWindow& window, QWidget* parent);
    ~SsnDataSetWindow() override;

    QComboBox* Ed_Cartera = nullptr;
    QCheckBox* Chk_Carteras = nullptr;
    QComboBox* edMoneda = nullptr;
    QComboBox* edProcesoValuacionClean = nullptr;
    QPushButton* BTN_Proceso = nullptr;
    QPushButton* BTN_Errores = nullptr;
    QPushButton* BTN_Informe = nullptr;
    QPushButton* Btn_JSON = nullptr;
    QPushButton* BTN_Excel = nullptr;
    QPushButton* BTN_Salir = nullptr;

    generator::RunErrorList T_Errores;

    void FormShow();
    void BtnBuscaFechaCierreClick();
    void Chk_CarterasClick();
    RunOutcome BTN_ProcesoClick();
    void BTN_ErroresClick();
    void BTN_InformeClick();
    void BTN_ExcelClick();
    void Btn_JSONClick();

    // The inputs as the window holds them.
    SsnInputs inputs() const;
    // The closing's rows: its fields and the button that picks it.
    const SsnClosingPanel& closingPanel() const { return closing_; }

  protected:
    virtual void computeDataSet(const RunContext& context) = 0;
    virtual void writeText(const SsnInputs& inputs, const QStringList& carteras) = 0;
    virtual void exportExcel(const SsnInputs& inputs, const QStringList& carteras) = 0;
    virtual void writeJson(const SsnInputs& inputs) = 0;

    void showEvent(QShowEvent* event) override;

  private:
    // Writes an output after the checks of a run (the inputs, then the run's portfolios); what
    // fails, the checks or the file, is told and the window stays.
    using Output = void (SsnDataSetWindow::*)(const SsnInputs&, const QStringList&);
    void writeOutput(Output output);
    void writeJsonOutput(const SsnInputs& inputs, const QStringList&) { writeJson(inputs); }

    DataSetWindow window_;
    SsnClosingPanel closing_;
    bool shown_ = false;
};

}  // namespace argentina::ssn
