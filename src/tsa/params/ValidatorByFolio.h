#pragma once
// The adjusted flows a run of the adequacy test computed for one operation (portfolio,
// transaction, folio and item) at a process date: chosen among the operations the run wrote for the
// user's company, listed with their write-offs and prepayments, printed, and exported (the
// operation's flows, or every flow of the date).

#include <QWidget>

#include "core/DateTime.h"
#include "core/db/Query.h"

#include "core/QtForward.h"

namespace tsa::params {

// One operation of a run's flows.
struct FlowOperation {
    QString empresa, cartera, transaccion, folio, emisor, instrumento, serie, nemotecnico;
    double item = 0;
    double nominales = 0;
};

// The statement of an operation's flows with the three derived amounts, ordered by flow date, and
// its parameters.
struct OperationFlows {
    QString sql;
    core::Params params;
};
OperationFlows operationFlows(const FlowOperation& operation, TDateTime fecha);

class TFrmGestionTSA : public QWidget {
    Q_OBJECT
  public:
    explicit TFrmGestionTSA(QWidget* parent = nullptr);

    QLineEdit* EdFecha_Desde = nullptr;
    QPushButton* BTN_Buscar = nullptr;
    QComboBox* Ed_Instrumento = nullptr;
    QComboBox* Ed_Nemotecnico = nullptr;
    QToolButton* BtnNemotecnico = nullptr;
    QCheckBox* Chk_Folios_Incluidos = nullptr;
    QPushButton* BTN_Seleccionar = nullptr;
    QPushButton* Button1 = nullptr;
    QLineEdit *Ed_Cartera = nullptr, *EdTransaccion = nullptr, *EdFolio = nullptr, *EdItem = nullptr,
              *edEmisor = nullptr, *edInstrumento = nullptr, *edSerie = nullptr, *edNemotecnico = nullptr,
              *EdNominales = nullptr;
    QPushButton* BTN_Imprimir = nullptr;
    QTableView* DBGridDetalle = nullptr;
    QToolButton* btnCC = nullptr;

    // The operations of the date (with the filters), offered in the search; the chosen one shown.
    bool BTN_SeleccionarClick();
    void BTN_BuscarClick();
    void BTN_ImprimirClick();
    void Button1Click();
    const FlowOperation& operation() const { return operation_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QGridLayout* buildFilters();
    void addShownFields(QGridLayout* filters);
    void buildDetail(QVBoxLayout* layout);
    void showOperation(const FlowOperation& operation);
    QStandardItemModel* model_ = nullptr;
    FlowOperation operation_;
    bool configured_ = false;
};

}  // namespace tsa::params
