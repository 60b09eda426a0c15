#pragma once
// "Mantenedor Datos Archivo B8": one row of the B8 values maintainer entered or changed. Its checks
// on "&Aceptar" ask for a code and a final value, and refuse a new row whose code the maintainer's
// grid already holds. It writes nothing itself.

#include <functional>

#include "circular1835/b2/registers/RegisterEntryDialog.h"

#include "core/QtForward.h"

namespace circular1835 {

class TFrmInggresoDatos_B8 : public RegisterEntryDialog {
    Q_OBJECT
  public:
    // 'enGrilla': whether the maintainer's grid holds a code already.
    TFrmInggresoDatos_B8(std::function<bool(const QString&)> enGrilla, QWidget* parent = nullptr);

    QComboBox* Ed_Inversion = nullptr;
    QLineEdit* Ed_ValorFinal = nullptr;
    QLineEdit* Ed_RTPR = nullptr;
    QLineEdit* Ed_NO_RTPR = nullptr;
    QLineEdit* ed_Valor_Costo_Amortizado = nullptr;
    QLineEdit* ed_Valor_Razonable = nullptr;
    QLineEdit* ed_Valor_EEFF = nullptr;
    QLineEdit* ed_Valor_CUI = nullptr;
    QLineEdit* ed_Valor_OTRCLA = nullptr;
    QLineEdit* ed_Valor_Filial = nullptr;
    QLineEdit* ed_Valor_Coligada = nullptr;
    QLineEdit* ed_Ingreso_Manual = nullptr;  // hidden

    // Fills the code list (YQ_SYS_COD_DET "TIPINV1835"). Throws DbError.
    void openLists();

  protected:
    bool checks() override;

  private:
    std::function<bool(const QString&)> enGrilla_;
};

}  // namespace circular1835
