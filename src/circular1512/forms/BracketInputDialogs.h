#pragma once
// The modal input dialogs of the bracket maintainers. "&Aceptar" (default) closes with OK once
// every typed field holds what its kind allows (else the field's message, the dialog stays),
// "&Cancelar" with Cancel; the maintainer reads the fields.

#include <QDialog>
#include <QList>
#include <QPair>

#include "core/DateTime.h"

#include "core/QtForward.h"

// "Codigo y descripción": code and description of a bracket set.
class TfrmInputCod_des : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmInputCod_des(QWidget* parent = nullptr);
    QLineEdit* EDCODIGO = nullptr;
    QLineEdit* EDDESCRIPCION = nullptr;
};

// "Definición de Tramos": one term bracket.
class TfrmInputDet_med : public QDialog {
    Q_OBJECT
  public:
    // units: (unit code, description) pairs offered in the drop-down.
    TfrmInputDet_med(const QList<QPair<QString, QString>>& units, QWidget* parent = nullptr);
    QLineEdit* edItem = nullptr;
    QLineEdit* edCodTramo = nullptr;
    QComboBox* edTipo_Unidad = nullptr;
    QSpinBox* edCantidad = nullptr;
};

// "Definición de Tramos": one date bracket.
class TFrmInputDetalleFechas : public QDialog {
    Q_OBJECT
  public:
    explicit TFrmInputDetalleFechas(QWidget* parent = nullptr);
    QLineEdit* edCodTramo = nullptr;
    QLineEdit* Ed_FechaDesde = nullptr;  // dd/mm/yyyy; blank is the null date
    QLineEdit* EdItem = nullptr;

    TDateTime fechaDesde() const;  // 0 when blank or not a date
    int orden() const;             // 0 when blank
};
