#pragma once
// "Mantenedor Filiales Extranjeras Archivo B5": one foreign subsidiary of file B5. Closing the
// subsidiary's or the instrument's list finds the subsidiary's country through its address at the
// register's closing date; "&Aceptar" checks the row and keeps the supervisor's country code for
// the register.

#include <QString>
#include <QStringList>

#include "circular1835/b5/B5EntryFields.h"
#include "core/DateTime.h"

#include "core/QtForward.h"

namespace circular1835::b5 {

class TFrmIngFilial_B5 : public B5EntryDialog {
    Q_OBJECT
  public:
    // 'taken' are the subsidiaries already in the set, which a new row may not repeat.
    TFrmIngFilial_B5(TDateTime fechaCierre, const QStringList& taken, QWidget* parent = nullptr);

    QComboBox* Ed_Filial = nullptr;
    QLineEdit* Ed_Nombre_Filial = nullptr;
    QComboBox* Ed_Tipo_Instrumento = nullptr;
    QLineEdit* Ed_Pais = nullptr;
    QLabel* Lb_Pais = nullptr;  // the country's name
    QLineEdit* Ed_Fecha_Compra = nullptr;
    QLineEdit* Ed_Participacion = nullptr;
    QLineEdit* Ed_Fecha_Estados = nullptr;
    QLineEdit* Ed_Valor_Mercado = nullptr;
    QLineEdit* Ed_Valor_Inversion = nullptr;
    QLineEdit* Ed_Valor_Final = nullptr;
    QComboBox* ed_TSA = nullptr;
    QLineEdit* Ed_Patrimonio_Filial = nullptr;
    QLineEdit* Ed_Resultado_Filial = nullptr;
    QComboBox* Ed_Clasif_Riesgo_Pais = nullptr;
    QComboBox* Ed_Regulador = nullptr;

    // Found by the checks, read by the register after OK.
    QString sPais_Equiv;

    void openLists() override;
    // A row being changed keeps its subsidiary; its country's name is shown.
    void lockIdentity() override;

    // Closing the subsidiary's or the instrument's list.
    void Ed_FilialCloseUp();

  protected:
    bool checks() override;

  private:
    // The subsidiary's country and its supervisor's code shown and kept; false after the refusal.
    bool subsidiaryCountry(const QString& filial);

    TDateTime fecha_;
    QStringList taken_;
};

}  // namespace circular1835::b5
