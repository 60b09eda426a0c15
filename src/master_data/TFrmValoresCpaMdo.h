#pragma once
// The valuation type of the holdings, one row at a time: found with the search, entered, changed
// and deleted through the register's edit cycle, and exported whole.

#include <QStringList>
#include <QWidget>

#include "master_data/ValuationTypes.h"
#include "session/register/RecordEditor.h"

#include "core/QtForward.h"

namespace master_data {

class TFrmValoresCpaMdo : public QWidget {
    Q_OBJECT
  public:
    using State = session::reg::RecordEditor::State;
    explicit TFrmValoresCpaMdo(QWidget* parent = nullptr);

    QComboBox* edProceso = nullptr;
    QPushButton* BTN_Buscar = nullptr;
    QLineEdit* edEmpresa = nullptr;
    QPushButton* edEmpresaBtn = nullptr;
    QComboBox* edCartera = nullptr;
    QComboBox* edPais = nullptr;
    QLineEdit* EdEmisor = nullptr;
    QPushButton* EdEmisorBtn = nullptr;
    QLabel* LblRazonSocial = nullptr;
    QComboBox* EdInstrumento = nullptr;
    QLabel* LblInstrumento = nullptr;
    QLineEdit* edSerie = nullptr;
    QPushButton* BTN_Busca_Series = nullptr;
    QComboBox* EdMotivo = nullptr;
    QComboBox* EdTipoValuacion = nullptr;
    QLineEdit* Ed_Desde = nullptr;
    QLineEdit* Ed_Hasta = nullptr;
    QPushButton* BTN_Insertar = nullptr;
    QPushButton* BTN_Eliminar = nullptr;
    QPushButton* BTN_Modificar = nullptr;
    QPushButton* BTN_Confirma = nullptr;
    QPushButton* BTN_Cancela = nullptr;
    QPushButton* BTN_Excel = nullptr;
    QPushButton* BTN_Salir = nullptr;

    // The session company and, for a consolidating profile, the other companies of its holding.
    QStringList companies;

    State state() const { return editor_.state(); }
    // The row of the search, shown and remembered as the key a save replaces.
    void showFound(const ValuationType& row);
    ValuationType rowOnScreen() const;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildCompanies();
    void fillPortfolios();
    void search();
    void searchSeries();
    bool checkFields();
    void save();
    void clearScreen();
    void showNames();

    session::reg::RecordEditor editor_;
    // The key of the row found (or saved) last; empty after an insert or a cancel.
    ValuationType found_;
    bool remembered_ = false;
};

}  // namespace master_data
