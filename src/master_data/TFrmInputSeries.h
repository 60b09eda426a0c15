#pragma once
// The entry of one stock-exchange registration: the series (from the descriptor search only), its
// number, date, amount and currency, the validity date and the series it covers.

#include "master_data/EntryDialog.h"
#include "master_data/Registrations.h"

#include "core/QtForward.h"

namespace master_data {

class TFrmInputSeries : public EntryDialog {
    Q_OBJECT
  public:
    explicit TFrmInputSeries(QWidget* parent = nullptr);

    QLineEdit* edEmisor = nullptr;
    QLineEdit* edInstrumento = nullptr;
    QLineEdit* edSerie = nullptr;
    QLineEdit* edFecha_emision = nullptr;
    QPushButton* Boton_buscar = nullptr;
    QLineEdit* edNumero_ins = nullptr;
    QLineEdit* EdFecha_inscripcion = nullptr;
    QLineEdit* edMonto = nullptr;
    QComboBox* LkMonedas = nullptr;
    QLineEdit* Ed_FechaVigencia = nullptr;
    QLineEdit* Edit_Series = nullptr;
    QPushButton* Btn_Aceptar = nullptr;
    QPushButton* Btn_Cancelar = nullptr;

    void prepareInsert();
    void prepareModify(const Inscripcion& row);
    Inscripcion row() const;

  protected:
    bool checkAccept() override;

  private:
    void openCurrencies();
};

}  // namespace master_data
