#pragma once
// "Mantención de Otras Inversiones (1835)": the values of one other investment at a process date,
// entered or changed. The kind of the investment decides which amounts are asked; the dialog
// closes with OK only when its checks pass.

#include <QDialog>

#include "core/db/MemTable.h"
#include "session/register/FieldBinding.h"

#include "core/QtForward.h"

namespace circular1835::other_investments {

class TfrmOtrasInversionesDet1835 : public QDialog {
    Q_OBJECT
  public:
    // 'detalles': the investment's list, its current row shown when changing one; 'nuevo': a new
    // row (its process date may be typed and must be new to the list).
    TfrmOtrasInversionesDet1835(const QString& tipoInversion, const core::MemTable& detalles, bool nuevo,
                                QWidget* parent = nullptr);

    QLineEdit* Fecha_Proceso = nullptr;
    QLineEdit* EdCostoAcumulado = nullptr;
    QLineEdit* EdDepreciacionAcum = nullptr;
    QLineEdit* EdValorMercado = nullptr;
    QLineEdit* EdProvisionVoluntaria = nullptr;
    QLineEdit* EdValorFinal = nullptr;
    QComboBox* EdPais = nullptr;
    QLineEdit* edNemotecnico = nullptr;
    QComboBox* EdProhibicion = nullptr;
    QComboBox* edClasificacion_Riesgo = nullptr;
    QComboBox* Ed_Transaccion = nullptr;
    QComboBox* edSusceptibles = nullptr;
    QComboBox* edTSA = nullptr;
    QComboBox* edMetodoValoriz = nullptr;
    QComboBox* edCriterio_Valorizacion = nullptr;
    QComboBox* edModeloValoriz = nullptr;
    QComboBox* edModeloPropioDeter = nullptr;
    QLineEdit* edFecha_Informe = nullptr;
    QComboBox* edClasif_Riesgo_Pais = nullptr;
    QLineEdit* edRegulador = nullptr;
    QComboBox* edColigada_Filial_Inmob = nullptr;
    QLineEdit* edTipo_Archivo = nullptr;
    QLineEdit* edDescripcion = nullptr;
    QPushButton* BtnNemotecnico = nullptr;  // the ticker's search
    QPushButton* BtnRegulador = nullptr;    // the regulator's search
    QPushButton* BtnAcepta = nullptr;
    QPushButton* BtnCalcela = nullptr;

    // The row shown (the list's current row), and the dialog's values into a row in edit.
    void showRow(const core::MemTable& table);
    void storeRow(core::MemTable& table) const;

    void EdProvisionVoluntariaExit();
    void BtnAceptaClick();

  private:
    void buildFields();
    void fillLists();
    void enableForKind();
    void connectButtons();
    bool checks();

    QString tipo_;
    const core::MemTable& detalles_;
    bool nuevo_;
    session::reg::FieldBinding binding_;
};

}  // namespace circular1835::other_investments
