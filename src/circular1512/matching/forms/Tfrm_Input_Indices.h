#pragma once
// "Ingreso de Datos": one tranche's liabilities, financial liabilities and assets, with the indices
// they give recomputed as the user types.

#include <QDialog>
#include <optional>

#include "circular1512/matching/MatchingStore.h"

#include "core/QtForward.h"

class Tfrm_Input_Indices : public QDialog {
    Q_OBJECT
  public:
    explicit Tfrm_Input_Indices(QWidget* parent = nullptr);

    QComboBox* Combo_Tramos = nullptr;
    QLineEdit* edPasivos = nullptr;
    QLineEdit* edPasivo_fin = nullptr;
    QLineEdit* edActivos = nullptr;
    QLineEdit* edCak = nullptr;
    QLineEdit* edCpk = nullptr;
    QPushButton* BTN_Aceptar = nullptr;
    QPushButton* BTN_Cancelar = nullptr;

    void muestra(const circular1512::MatchingRow& fila);  // a modify: the tranche is fixed
    // The values accepted; only valid after the dialog was accepted.
    circular1512::MatchingRow fila() const;

  private:
    void recalcula();
    void acepta();
};

namespace circular1512 {
QString textoImporte(double value);
}  // namespace circular1512
