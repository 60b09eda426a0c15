#pragma once
// "Parametros TSA": the process parameters of the adequacy test under "CIR-188": the currency or
// index of its flows, how flows of another currency are converted (a projected table and its four
// benchmark rates, or the exchange value at the date for the listed currencies) and the default
// reinvestment rate with its base rate.

#include <QWidget>

#include "core/QtForward.h"

class TFrm_ParamTasaConver : public QWidget {
    Q_OBJECT
  public:
    explicit TFrm_ParamTasaConver(QWidget* parent = nullptr);

    QComboBox* Mon_Proces = nullptr;
    QCheckBox* CheckUtilizaProy = nullptr;
    QComboBox* Mon_Conver = nullptr;
    QComboBox* BCU5 = nullptr;
    QComboBox* BCP5 = nullptr;
    QComboBox* BCU10 = nullptr;
    QComboBox* BCP10 = nullptr;
    QLineEdit* EdPorcentaje = nullptr;
    QComboBox* EdTasaBase = nullptr;
    QTableWidget* wwDBGrid1 = nullptr;  // the additional currencies: PROCESO, PARAMETRO, VALOR
    QPushButton* BTN_Insertar = nullptr;
    QPushButton* BTN_Eliminar = nullptr;
    QPushButton* confirmar = nullptr;
    QPushButton* BTN_Cancelar = nullptr;
    QPushButton* Button1 = nullptr;  // "Acepta"
    QPushButton* Button2 = nullptr;  // "Salir"

    void FormActivate();
    void FormShow();
    void CheckUtilizaProyClick();
    void BTN_InsertarClick();
    void BTN_EliminarClick();
    void confirmarClick();
    void BTN_CancelarClick();
    void Button1Click();
    bool editando() const { return filaEditada_ >= 0; }

  protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    QList<QComboBox*> conversion() const;
    QStringList monedasAdicionales() const;
    void Actualiza_Tabla_Fisica();
    int filaEditada_ = -1;  // the row being entered, -1 when none
    QComboBox* codigoFila_ = nullptr;
};
