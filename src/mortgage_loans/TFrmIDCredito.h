#pragma once
// The register of syndicated credit identifiers: each credit's description, debtor, currency, total
// amount and leader bank, entered, changed and deleted one at a time.

#include <QWidget>

#include "core/db/MemTable.h"
#include "mortgage_loans/Controls.h"
#include "session/register/RegisterRecord.h"

#include "core/QtForward.h"

namespace mortgage_loans {

class TFrmIDCredito : public QWidget, public session::reg::RegisterRecord, public EditCycleButtons {
    Q_OBJECT
  public:
    explicit TFrmIDCredito(QWidget* parent = nullptr);

    QPushButton* BTN_Salir = nullptr;
    QPushButton* BTN_Buscar = nullptr;
    QPushButton* Btn_Deudor = nullptr;
    QPushButton* Btn_Lider = nullptr;
    QLineEdit* Ed_ID_Credito = nullptr;
    QLineEdit* Ed_Descripcion = nullptr;
    QLineEdit* Ed_Deudor = nullptr;
    QComboBox* Ed_Moneda_Prestamo = nullptr;
    QLineEdit* Ed_Monto_Prestamo = nullptr;
    QLineEdit* Ed_Lider = nullptr;

    void insertRecord();
    void modifyRecord();
    bool save();
    bool remove();
    void search();
    bool showCredit(const QString& idCredito);

  protected:
    // A credit being entered with its identifier is not dropped: it is saved or cancelled first.
    void closeEvent(QCloseEvent* event) override;

  private:
    void showState(State state);
    QString caption() const { return windowTitle(); }

    QList<QWidget*> fields_;
};

}  // namespace mortgage_loans
